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

// The worker is registered once the game has drawn its first frame: its
// install fetches every file of the build, and before then it would compete
// with the page's own downloads and fetch again what they are still bringing.
if ('serviceWorker' in navigator) {
  const register = () =>
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn(`offline play unavailable: ${e.message}`);
    });
  const whenDrawn = () =>
    window.SkiesWeb?.firstFrameAt ? register() : requestAnimationFrame(whenDrawn);
  whenDrawn();
}
