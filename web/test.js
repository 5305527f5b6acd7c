// The test page's hooks into the test module: what the browser tests and the
// figures read of the game, and the calls that drive it. The players' page
// does not load this script.
'use strict';

{
  const call = (name, type, args = []) =>
    Module.ccall(
      name,
      type,
      args.map((a) => (typeof a === 'string' ? 'string' : 'number')),
      args,
    );
  const page = () => (typeof SkiesWeb !== 'undefined' ? SkiesWeb : null);

  window.skiesTest = {
    state: () => JSON.parse(call('skies_state', 'string')),
    audioState: () => page()?.audio.ctx?.state ?? 'none',
    firstFrameAt: () => page()?.firstFrameAt ?? 0,
    frameTimes: () => JSON.parse(call('skies_frame_times', 'string')),
    // Marks each drawn frame in a DevTools trace, for the figures.
    markFrames: () => {
      const begin = SkiesWeb.beginFrame;
      SkiesWeb.beginFrame = (...a) => {
        console.timeStamp('skies-frame');
        return begin(...a);
      };
    },
    wasmBytes: () => (typeof HEAPU8 !== 'undefined' ? HEAPU8 : Module.HEAPU8).buffer.byteLength,
    gotoRoom: (name) => call('skies_goto_room', null, [name]),
    setScore: (score) => call('skies_set_score', null, [score]),
    startStage: (stage, weapon, hp, autopilot) =>
      call('skies_start_stage', null, [stage, weapon, hp, autopilot ? 1 : 0]),
    simulate: (stage, seed, weapon, hp) =>
      call('skies_simulate', 'string', [stage, seed, weapon, hp]),
    // Where an instance of a type (or, with no type, the room point x, y) is on the page.
    onScreen: (what, x, y) =>
      JSON.parse(
        call('skies_on_screen', 'string', [typeof what === 'string' ? what : '', x || 0, y || 0]),
      ),
  };
}
