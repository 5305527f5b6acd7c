// The browser's side of the web platform, linked into the module as its
// JavaScript library: the canvas, the pictures rasterized from their SVG
// files, text, WebAudio and localStorage. `SkiesWeb` is the page's state, all
// of it declared here; the page_* functions are what C++ calls (declared in
// skies_web.hpp). Where things go and how large they are is worked out on the
// C++ side: this side draws what it is handed, in canvas (backing) pixels.
/* global mergeInto, LibraryManager, UTF8ToString, HEAP32, HEAPF32, HEAPF64, HEAPU8, _malloc,
   allocateUTF8 */

mergeInto(LibraryManager.library, {
  $SkiesWeb: {
    screen: null, // the whole page's area, bars included
    canvas: null, // just the room's picture
    ctx: null,
    // By id: { name, file, under, columns, color } from the manifests; the
    // frame size { w, h } wanted at the scale now; and while the picture is
    // kept, what it was made at { cw, ch } with its canvases (picture, track).
    sprites: [],
    fonts: {}, // name -> { family, file }
    fontsLoaded: null, // the promise of every font loaded, once asked for
    // url -> decoded Image while a picture wanted now or soon waits to be made
    // from it (a made picture needs its SVG no more: a new scale fetches it
    // again).
    images: {},
    loading: {}, // url -> the promise of its Image
    marks: null, // how a sprite without a file is drawn, at the scale now
    scale: 0, // backing pixels per room pixel of the sizes wanted
    sized: false, // the sizes wanted at `scale` are known
    now: new Set(), // ids of the pictures the room draws
    soon: new Set(), // ids of the pictures of the rooms it leads to, fetched ahead
    artReady: false, // every picture of `now` is made at `scale`
    firstFrameAt: 0, // ms after navigation the first frame was drawn

    init: () => {
      SkiesWeb.screen = document.getElementById('screen');
      const canvas = document.getElementById('game');
      SkiesWeb.canvas = canvas;
      SkiesWeb.ctx = canvas.getContext('2d', { alpha: false });
      SkiesWeb.audio.create();
      const unlock = () => SkiesWeb.audio.unlock();
      for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown'])
        window.addEventListener(type, unlock, { capture: true, passive: true });
      document.addEventListener('visibilitychange', () => SkiesWeb.audio.visible(!document.hidden));
    },

    // The screen's size in backing pixels (its CSS size times the device's
    // pixel ratio) and in CSS pixels.
    measure: () => {
      const e = SkiesWeb.screen;
      const dpr = window.devicePixelRatio || 1;
      return [
        Math.max(1, Math.round(e.clientWidth * dpr)),
        Math.max(1, Math.round(e.clientHeight * dpr)),
        e.clientWidth,
        e.clientHeight,
      ];
    },

    // The canvas over the backing pixels [x, x + w) x [y, y + h) of the
    // screen; the bars beside it are the page's own background.
    placeCanvas: (x, y, w, h) => {
      const c = SkiesWeb.canvas;
      if (c.width !== w || c.height !== h) {
        c.width = w; // the context's state starts again
        c.height = h;
        SkiesWeb.font = SkiesWeb.fill = '';
      }
      const dpr = window.devicePixelRatio || 1;
      const css = [x, y, w, h].map((v) => `${v / dpr}px`);
      const st = c.style;
      if (st.left !== css[0]) st.left = css[0];
      if (st.top !== css[1]) st.top = css[1];
      if (st.width !== css[2]) st.width = css[2];
      if (st.height !== css[3]) st.height = css[3];
    },

    loadFonts: () =>
      Promise.all(
        Object.values(SkiesWeb.fonts).map((f) =>
          new FontFace(f.family, `url(${f.file})`)
            .load()
            .then((loaded) => document.fonts.add(loaded)),
        ),
      ),

    loadImage: (url) => {
      if (SkiesWeb.images[url]) return Promise.resolve(SkiesWeb.images[url]);
      if (SkiesWeb.loading[url]) return SkiesWeb.loading[url];
      const img = new Image();
      img.src = url;
      const p = img.decode().then(
        () => {
          delete SkiesWeb.loading[url];
          SkiesWeb.images[url] = img;
          return img;
        },
        () => {
          delete SkiesWeb.loading[url];
          throw new Error(`${url}: not a readable SVG picture`);
        },
      );
      SkiesWeb.loading[url] = p;
      return p;
    },

    fontCss: (name, px) => `bold ${px}px "${SkiesWeb.fonts[name].family}"`,

    made: (s) => s.picture && s.cw === s.w && s.ch === s.h,
    files: (s) => [s.file, s.under].filter((f) => f),
    // Its files are decoded (or it has none): it can be made at once.
    makeable: (s) => SkiesWeb.files(s).every((f) => SkiesWeb.images[f]),

    // Fetches the files of sprite `id`, then makes it if it is still wanted.
    fetch: (id) => {
      const s = SkiesWeb.sprites[id];
      return Promise.all(SkiesWeb.files(s).map(SkiesWeb.loadImage)).then(() => {
        if (!SkiesWeb.sized || SkiesWeb.made(s)) return;
        if (SkiesWeb.now.has(id) || s.drawn) SkiesWeb.make(id);
      });
    },

    // The frame sizes at a new scale: the room's pictures are made again
    // before the next frame, any other drawn when it is next drawn.
    resize: (scale, sizes, marks) => {
      SkiesWeb.sprites.forEach((s, id) => {
        s.w = sizes[2 * id];
        s.h = sizes[2 * id + 1];
      });
      SkiesWeb.marks = marks;
      SkiesWeb.scale = scale;
      SkiesWeb.sized = true;
      SkiesWeb.readyNow();
    },

    // The pictures the room draws are made now; the files of those it may
    // draw soon are fetched and decoded ahead, and their pictures made when a
    // room draws them (held as pictures, the rooms ahead would double the
    // room's own); any other is let go.
    prepare: (now, soon) => {
      SkiesWeb.now = new Set(now);
      SkiesWeb.soon = new Set(soon);
      SkiesWeb.sprites.forEach((s, id) => {
        s.drawn = false;
        if (!SkiesWeb.now.has(id)) SkiesWeb.release(s);
      });
      const wanted = new Set();
      for (const id of [...now, ...soon])
        for (const f of SkiesWeb.files(SkiesWeb.sprites[id])) wanted.add(f);
      for (const url of Object.keys(SkiesWeb.images))
        if (!wanted.has(url)) delete SkiesWeb.images[url];
      if (SkiesWeb.sized) SkiesWeb.readyNow();
      for (const id of [...now, ...soon])
        if (!SkiesWeb.made(SkiesWeb.sprites[id]))
          SkiesWeb.fetch(id).catch((e) => console.error(`sprites: ${e.message}`));
    },

    // Makes the room's pictures now where their files are in; the frames wait
    // for any that are not.
    readyNow: () => {
      const missing = [];
      for (const id of SkiesWeb.now) {
        const s = SkiesWeb.sprites[id];
        if (SkiesWeb.made(s)) continue;
        if (SkiesWeb.makeable(s)) SkiesWeb.make(id);
        else missing.push(id);
      }
      SkiesWeb.artReady = missing.length === 0;
      if (SkiesWeb.artReady) return;
      const scale = SkiesWeb.scale;
      Promise.all(missing.map(SkiesWeb.fetch))
        .then(() => {
          if (SkiesWeb.scale === scale) SkiesWeb.readyNow();
        })
        .catch((e) => {
          console.error(`sprites: ${e.message}`);
        });
    },

    release: (s) => {
      for (const c of [s.picture, s.track])
        if (c) {
          c.width = 0;
          c.height = 0;
        }
      s.picture = null;
      s.track = null;
      s.cw = 0;
      s.ch = 0;
    },

    // Draws sprite `id`'s frames side by side into a canvas of its own, a
    // fill's track beside it, at the size wanted; its files are then let go.
    make: (id) => {
      const s = SkiesWeb.sprites[id];
      const w = s.w,
        h = s.h;
      const canvas = (old, cw, ch) => {
        const c = old || document.createElement('canvas');
        c.width = cw;
        c.height = ch;
        return c;
      };
      const pic = canvas(s.picture, w * s.columns, h);
      const g = pic.getContext('2d');
      if (s.file) {
        g.drawImage(SkiesWeb.images[s.file], 0, 0, w * s.columns, h);
      } else {
        // No picture yet: a faint box outlined in the sprite's colour, with its name.
        const marks = SkiesWeb.marks;
        const t = marks.edge;
        g.fillStyle = s.color;
        g.globalAlpha = marks.fillAlpha;
        g.fillRect(0, 0, w, h);
        g.globalAlpha = 1;
        g.lineWidth = t;
        g.strokeStyle = s.color;
        g.strokeRect(t / 2, t / 2, w - t, h - t);
        g.font = SkiesWeb.fontCss(marks.font, marks.namePx);
        g.textBaseline = 'top';
        g.fillText(s.name, marks.nameX, marks.nameY);
      }
      s.picture = pic;
      s.cw = w;
      s.ch = h;
      if (s.under) {
        s.track = canvas(s.track, w, h);
        s.track.getContext('2d').drawImage(SkiesWeb.images[s.under], 0, 0, w, h);
      } else if (s.track) {
        s.track.width = 0;
        s.track = null;
      }
      for (const f of SkiesWeb.files(s)) delete SkiesWeb.images[f];
    },

    // The canvas is the room's picture: the room's clear covers all of it
    // but the part of a pixel past its far edges (edgeX, edgeY), which is
    // black under it as when the bars were drawn here.
    beginFrame: (edgeX, edgeY) => {
      if (!SkiesWeb.firstFrameAt) SkiesWeb.firstFrameAt = performance.now();
      const c = SkiesWeb.canvas;
      const g = SkiesWeb.ctx;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      SkiesWeb.style('#000');
      const x = Math.floor(edgeX),
        y = Math.floor(edgeY);
      if (x < c.width) g.fillRect(x, 0, c.width - x, c.height);
      if (y < c.height) g.fillRect(0, y, c.width, c.height - y);
    },

    // The context's font and fill, set only when they change: setting either
    // parses it again.
    font: '',
    fill: '',
    setFont: (css) => {
      if (SkiesWeb.font !== css) SkiesWeb.ctx.font = SkiesWeb.font = css;
    },
    style: (css) => {
      if (SkiesWeb.fill !== css) SkiesWeb.ctx.fillStyle = SkiesWeb.fill = css;
    },

    // The picture's part [sx, sx + sw) of a frame over the box d, a fill's
    // track over the box t, both turned by `angle` degrees counter-clockwise
    // about the point p from d's corner. A picture not made is made at once,
    // or as soon as its files are in.
    drawSprite: (id, sx, sw, d, t, p, alpha, angle) => {
      const s = SkiesWeb.sprites[id];
      if (!s) return;
      if (!SkiesWeb.made(s) && SkiesWeb.sized) {
        s.drawn = true;
        if (SkiesWeb.makeable(s)) SkiesWeb.make(id);
        else SkiesWeb.fetch(id).catch((e) => console.error(`sprites: ${e.message}`));
      }
      if (!s.picture) return;
      // One made before a resize stands in until it is made again.
      const k = s.cw / s.w;
      const g = SkiesWeb.ctx;
      g.globalAlpha = Math.min(1, Math.max(0, alpha));
      const turned = angle !== 0;
      let dx = d.x,
        dy = d.y,
        tx = t.x,
        ty = t.y;
      if (turned) {
        const r = (-angle * Math.PI) / 180;
        const cos = Math.cos(r),
          sin = Math.sin(r);
        g.setTransform(cos, sin, -sin, cos, d.x + p.x, d.y + p.y);
        dx = -p.x;
        dy = -p.y;
        tx = t.x - d.x - p.x;
        ty = t.y - d.y - p.y;
      }
      if (s.track) g.drawImage(s.track, tx, ty, t.w, t.h);
      if (sw > 0) g.drawImage(s.picture, sx * k, 0, sw * k, s.ch, dx, dy, d.w, d.h);
      if (turned) g.setTransform(1, 0, 0, 1, 0, 0);
    },

    textMetrics: (font, px) => {
      const g = SkiesWeb.ctx;
      SkiesWeb.setFont(SkiesWeb.fontCss(font, px));
      const m = g.measureText('Hg');
      return [m.fontBoundingBoxAscent, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent];
    },

    textWidth: (font, px, text) => {
      const g = SkiesWeb.ctx;
      SkiesWeb.setFont(SkiesWeb.fontCss(font, px));
      return g.measureText(text).width;
    },

    // One line of text with its baseline's left end at (x, y).
    fillText: (font, px, text, x, y, r, g8, b, a) => {
      const g = SkiesWeb.ctx;
      SkiesWeb.setFont(SkiesWeb.fontCss(font, px));
      g.globalAlpha = a / 255;
      SkiesWeb.style(`rgb(${r},${g8},${b})`);
      g.fillText(text, x, y);
    },

    fillRect: (x, y, w, h, r, g8, b, a) => {
      const g = SkiesWeb.ctx;
      g.globalAlpha = a / 255;
      SkiesWeb.style(`rgb(${r},${g8},${b})`);
      g.fillRect(x, y, w, h);
    },

    // Sound: one context for the page, running only once a touch has unlocked
    // it and only while the page is shown.
    audio: {
      ctx: null,
      out: null,
      curve: null, // the mix limit's wave-shaper curve, from C++
      range: 1, // the mix's level at the curve's ends
      buffers: {},
      playing: {}, // name -> sources now sounding
      looping: {}, // names asked to loop, started once their samples exist
      unlocked: false,
      shown: true,
      ended: false, // the game has ended: the context is closed

      create: () => {
        const a = SkiesWeb.audio;
        const Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        a.ctx = new Ctx();
        a.out = a.ctx.destination;
      },
      unlock: () => {
        const a = SkiesWeb.audio;
        if (!a.ctx || a.ended) return;
        a.unlocked = true;
        if (a.shown && a.ctx.state !== 'running') a.ctx.resume();
      },
      visible: (shown) => {
        const a = SkiesWeb.audio;
        a.shown = shown;
        if (!a.ctx || a.ended) return;
        if (!shown) a.ctx.suspend();
        else if (a.unlocked) a.ctx.resume();
      },
      rate: () => (SkiesWeb.audio.ctx ? SkiesWeb.audio.ctx.sampleRate : 44100),
      // The mix limit, whose curve the game computes: every sound plays into
      // it from now on.
      limit: (curve, range) => {
        const a = SkiesWeb.audio;
        a.curve = curve;
        a.range = range;
        if (a.ctx) a.out = a.master(a.ctx, a.ctx.destination);
      },
      // The mix scaled into the shaper's -1..1, then the curve, into `dest`.
      master: (ctx, dest) => {
        const scale = ctx.createGain();
        scale.gain.value = 1 / SkiesWeb.audio.range;
        const shaper = ctx.createWaveShaper();
        shaper.curve = SkiesWeb.audio.curve;
        scale.connect(shaper);
        shaper.connect(dest);
        return scale;
      },
      add: (name, samples, rate) => {
        const a = SkiesWeb.audio;
        if (!a.ctx || samples.length === 0) return;
        const buf = a.ctx.createBuffer(1, samples.length, rate);
        buf.copyToChannel(samples, 0);
        a.buffers[name] = buf;
        if (a.looping[name]) a.start(name, true);
      },
      start: (name, loop) => {
        const a = SkiesWeb.audio;
        const buf = a.buffers[name];
        if (!buf) return;
        a.source(name, buf, loop).start();
      },
      // A source of `buf` into the mix, kept under `name` until it ends.
      source: (name, buf, loop) => {
        const a = SkiesWeb.audio;
        const src = a.ctx.createBufferSource();
        src.buffer = buf;
        src.loop = loop;
        src.connect(a.out);
        const list = a.playing[name] || (a.playing[name] = []);
        list.push(src);
        src.onended = () => {
          const i = list.indexOf(src);
          if (i >= 0) list.splice(i, 1);
        };
        return src;
      },
      // A streamed piece's slice, at its place on the clock; stop() silences
      // the slices still queued with the one sounding.
      queue: (name, samples, rate, when) => {
        const a = SkiesWeb.audio;
        if (!a.ctx || a.ended || samples.length === 0) return;
        const buf = a.ctx.createBuffer(1, samples.length, rate);
        buf.copyToChannel(samples, 0);
        a.source(name, buf, false).start(when);
      },
      clock: () => {
        const a = SkiesWeb.audio;
        return a.ctx && !a.ended ? a.ctx.currentTime : -1;
      },
      running: () => {
        const a = SkiesWeb.audio;
        return !!a.ctx && !a.ended && a.ctx.state === 'running';
      },
      // A sound asked for while the context is held would all sound at once
      // when it starts.
      play: (name) => {
        const a = SkiesWeb.audio;
        if (a.ctx && a.ctx.state === 'running') a.start(name, false);
      },
      loop: (name) => {
        const a = SkiesWeb.audio;
        a.looping[name] = true;
        if (a.ctx) a.start(name, true);
      },
      stop: (name) => {
        const a = SkiesWeb.audio;
        delete a.looping[name];
        for (const src of (a.playing[name] || []).slice()) src.stop();
      },
      end: () => {
        const a = SkiesWeb.audio;
        a.ended = true;
        if (a.ctx) a.ctx.close();
      },
    },

    // The player's files in localStorage, under their own names.
    storage: {
      // { text } (null when there is no such item), or { error } when the
      // storage refuses.
      read: (name) => {
        try {
          return { text: window.localStorage.getItem(name) };
        } catch (e) {
          return { error: SkiesWeb.storage.why(e) };
        }
      },
      write: (name, contents) => {
        try {
          window.localStorage.setItem(name, contents);
          return '';
        } catch (e) {
          return SkiesWeb.storage.why(e);
        }
      },
      why: (e) => (e && e.name ? `${e.name}: ` : '') + (e && e.message ? e.message : String(e)),
    },

    osType: () => {
      const ua = navigator.userAgent || '';
      if (/Android/i.test(ua)) return 'android';
      if (/iPhone|iPad|iPod/.test(ua)) return 'ios';
      // iPadOS presents itself as a desktop Mac with a touch screen.
      if (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1) return 'ios';
      return 'other';
    },
  },

  // ---- what C++ calls (the library's own form: function expressions) ----

  page_init__deps: ['$SkiesWeb'],
  page_init: function () {
    SkiesWeb.init();
  },

  // The game has ended (its exit button): stop, and offer to play again.
  page_finish__deps: ['$SkiesWeb'],
  page_finish: function () {
    SkiesWeb.audio.end();
    const panel = document.getElementById('ended');
    if (panel) panel.hidden = false;
  },

  page_add_sprite__deps: ['$SkiesWeb'],
  page_add_sprite: function (id, name, file, under, columns, color) {
    SkiesWeb.sprites[id] = {
      name: UTF8ToString(name),
      file: UTF8ToString(file),
      under: UTF8ToString(under),
      columns,
      color: UTF8ToString(color),
      w: 0,
      h: 0,
      cw: 0,
      ch: 0,
      picture: null,
      track: null,
      drawn: false, // drawn since the room began, not being the room's
    };
  },

  page_add_font__deps: ['$SkiesWeb'],
  page_add_font: function (name, file) {
    const n = UTF8ToString(name);
    SkiesWeb.fonts[n] = { family: `skies-${n}`, file: UTF8ToString(file) };
  },

  page_measure_screen__deps: ['$SkiesWeb'],
  page_measure_screen: function (out) {
    SkiesWeb.measure().forEach((v, i) => {
      HEAPF64[(out >> 3) + i] = v;
    });
  },

  page_place_canvas__deps: ['$SkiesWeb'],
  page_place_canvas: function (x, y, w, h) {
    SkiesWeb.placeCanvas(x, y, w, h);
  },

  page_resize_art__deps: ['$SkiesWeb'],
  page_resize_art: function (scale, sizes, count, font, namePx, edge, nameX, nameY, fillAlpha) {
    const frames = HEAP32.slice(sizes >> 2, (sizes >> 2) + 2 * count);
    const marks = { font: UTF8ToString(font), namePx, edge, nameX, nameY, fillAlpha };
    SkiesWeb.artReady = false;
    if (!SkiesWeb.fontsLoaded) SkiesWeb.fontsLoaded = SkiesWeb.loadFonts();
    SkiesWeb.fontsLoaded
      .then(() => SkiesWeb.resize(scale, frames, marks))
      .catch((e) => {
        console.error(`sprites: ${e.message}`);
      });
  },

  page_prepare_art__deps: ['$SkiesWeb'],
  page_prepare_art: function (now, nowCount, soon, soonCount) {
    SkiesWeb.prepare(
      Array.from(HEAP32.subarray(now >> 2, (now >> 2) + nowCount)),
      Array.from(HEAP32.subarray(soon >> 2, (soon >> 2) + soonCount)),
    );
  },

  page_art_scale__deps: ['$SkiesWeb'],
  page_art_scale: function () {
    return SkiesWeb.artReady ? SkiesWeb.scale : 0;
  },

  page_begin_frame__deps: ['$SkiesWeb'],
  page_begin_frame: function (edgeX, edgeY) {
    SkiesWeb.beginFrame(edgeX, edgeY);
  },

  page_draw_sprite__deps: ['$SkiesWeb'],
  page_draw_sprite: function (id, sx, sw, dx, dy, dw, dh, tx, ty, tw, th, px, py, alpha, angle) {
    SkiesWeb.drawSprite(
      id,
      sx,
      sw,
      { x: dx, y: dy, w: dw, h: dh },
      { x: tx, y: ty, w: tw, h: th },
      { x: px, y: py },
      alpha,
      angle,
    );
  },

  page_text_metrics__deps: ['$SkiesWeb'],
  page_text_metrics: function (font, px, out) {
    SkiesWeb.textMetrics(UTF8ToString(font), px).forEach((v, i) => {
      HEAPF64[(out >> 3) + i] = v;
    });
  },

  page_text_width__deps: ['$SkiesWeb'],
  page_text_width: function (font, px, text) {
    return SkiesWeb.textWidth(UTF8ToString(font), px, UTF8ToString(text));
  },

  page_fill_text__deps: ['$SkiesWeb'],
  page_fill_text: function (font, px, text, x, y, r, g, b, a) {
    SkiesWeb.fillText(UTF8ToString(font), px, UTF8ToString(text), x, y, r, g, b, a);
  },

  page_fill_rect__deps: ['$SkiesWeb'],
  page_fill_rect: function (x, y, w, h, r, g, b, a) {
    SkiesWeb.fillRect(x, y, w, h, r, g, b, a);
  },

  page_audio_rate__deps: ['$SkiesWeb'],
  page_audio_rate: function () {
    return SkiesWeb.audio.rate();
  },

  page_audio_add__deps: ['$SkiesWeb'],
  page_audio_add: function (name, samples, count, rate) {
    SkiesWeb.audio.add(
      UTF8ToString(name),
      HEAPF32.slice(samples >> 2, (samples >> 2) + count),
      rate,
    );
  },

  page_audio_limit__deps: ['$SkiesWeb'],
  page_audio_limit: function (curve, count, range) {
    SkiesWeb.audio.limit(HEAPF32.slice(curve >> 2, (curve >> 2) + count), range);
  },

  page_audio_play__deps: ['$SkiesWeb'],
  page_audio_play: function (name) {
    SkiesWeb.audio.play(UTF8ToString(name));
  },

  page_audio_loop__deps: ['$SkiesWeb'],
  page_audio_loop: function (name) {
    SkiesWeb.audio.loop(UTF8ToString(name));
  },

  page_audio_stop__deps: ['$SkiesWeb'],
  page_audio_stop: function (name) {
    SkiesWeb.audio.stop(UTF8ToString(name));
  },

  page_audio_clock__deps: ['$SkiesWeb'],
  page_audio_clock: function () {
    return SkiesWeb.audio.clock();
  },

  page_audio_running__deps: ['$SkiesWeb'],
  page_audio_running: function () {
    return SkiesWeb.audio.running() ? 1 : 0;
  },

  // The slice is copied into the page's buffer: a view of the heap will do.
  page_audio_queue__deps: ['$SkiesWeb'],
  page_audio_queue: function (name, samples, count, rate, when) {
    SkiesWeb.audio.queue(
      UTF8ToString(name),
      HEAPF32.subarray(samples >> 2, (samples >> 2) + count),
      rate,
      when,
    );
  },

  // In a new tab that cannot reach back to the game; whether the browser
  // opened one (a blocked pop-up gives none). Not by "noopener": with it the
  // browser answers none either way.
  page_open_url: function (url) {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  },

  // A stored item comes over as UTF-8 by its length, so a NUL in it is kept,
  // and the browser's encoder makes a lone surrogate one U+FFFD, not a pair
  // with the character after it. `refused` is set when the text is why the
  // storage refused the read.
  page_storage_read__deps: ['$SkiesWeb', 'malloc'],
  page_storage_read: function (name, size, refused) {
    const got = SkiesWeb.storage.read(UTF8ToString(name));
    const text = got.error !== undefined ? got.error : got.text;
    HEAP32[refused >> 2] = got.error !== undefined ? 1 : 0;
    if (text === null) return 0;
    const bytes = new TextEncoder().encode(text);
    const p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
  },

  page_storage_write__deps: ['$SkiesWeb'],
  page_storage_write: function (name, contents, size) {
    const text = new TextDecoder().decode(HEAPU8.subarray(contents, contents + size));
    return allocateUTF8(SkiesWeb.storage.write(UTF8ToString(name), text));
  },

  page_os_type__deps: ['$SkiesWeb'],
  page_os_type: function () {
    return allocateUTF8(SkiesWeb.osType());
  },
});
