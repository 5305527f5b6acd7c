// Starts the page: the module's settings, the service worker that keeps the
// game playable offline, and the hooks the browser tests read.
'use strict';

var Module = {
  canvas: document.getElementById('game'),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
};

document.getElementById('again').addEventListener('click', function () {
  location.reload();
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function (e) {
    console.warn('offline play unavailable: ' + e.message);
  });
}

// Read-only state for tests; the calls that drive the game only on a page
// opened with ?test.
window.skiesTest = {
  state: function () { return JSON.parse(Module.ccall('skies_state', 'string', [], [])); },
  audioState: function () {
    var ctx = typeof SkiesWeb !== 'undefined' && SkiesWeb.audio.ctx;
    return ctx ? ctx.state : 'none';
  },
  firstFrameAt: function () { return typeof SkiesWeb !== 'undefined' ? SkiesWeb.firstFrameAt : 0; },
};
if (/[?&]test\b/.test(location.search)) {
  Object.assign(window.skiesTest, {
    gotoRoom: function (name) { Module.ccall('skies_goto_room', null, ['string'], [name]); },
    setScore: function (v) { Module.ccall('skies_set_score', null, ['number'], [v]); },
    startStage: function (stage, weapon, hp, autopilot) {
      Module.ccall('skies_start_stage', null, ['number', 'number', 'number', 'number'],
                   [stage, weapon, hp, autopilot ? 1 : 0]);
    },
    simulate: function (stage, seed, weapon, hp) {
      return Module.ccall('skies_simulate', 'string', ['number', 'number', 'number', 'number'],
                          [stage, seed, weapon, hp]);
    },
    frameTimes: function () { return JSON.parse(Module.ccall('skies_frame_times', 'string', [], [])); },
    onScreen: function (what, x, y) { return JSON.parse(Module.ccall('skies_on_screen', 'string', ['string', 'number', 'number'], [typeof what === 'string' ? what : '', x || 0, y || 0])); },
  });
}
