// Starts the page: the module's settings, the button that plays again after
// EXIT, and the service worker that keeps the game playable offline.
'use strict';

// The module's script reads its settings from this global.
window.Module = {
  canvas: document.getElementById('game'),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
};

document.getElementById('again').addEventListener('click', () => location.reload());

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((e) => {
    console.warn(`offline play unavailable: ${e.message}`);
  });
}
