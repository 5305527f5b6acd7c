// The browser's side of the web platform: the canvas, the pictures rasterized
// from their SVG files, text, WebAudio and localStorage. The C++ side calls
// these through EM_JS thunks; positions arrive in canvas (backing) pixels.
/* global Module, HEAPF32 */

var SkiesWeb = {
  canvas: null,
  ctx: null,
  sprites: [], // by id: geometry and picture keys from the sprite manifests
  fonts: {}, // name -> {family, size}
  images: {}, // url -> decoded Image, loaded once
  scale: 0, // backing pixels per room pixel the pictures were made at
  artReady: false,
  firstFrameAt: 0, // ms after navigation the first frame was drawn

  init: function () {
    var canvas = document.getElementById('game');
    SkiesWeb.canvas = canvas;
    SkiesWeb.ctx = canvas.getContext('2d', { alpha: false });
    SkiesWeb.audio.create();
    var unlock = function () { SkiesWeb.audio.unlock(); };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, unlock, { capture: true, passive: true });
    });
    document.addEventListener('visibilitychange', function () {
      SkiesWeb.audio.visible(!document.hidden);
    });
  },

  // The backing store at the canvas's CSS size times the device's pixel ratio.
  fitCanvas: function () {
    var c = SkiesWeb.canvas;
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(c.clientWidth * dpr));
    var h = Math.max(1, Math.round(c.clientHeight * dpr));
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    return [w, h, c.clientWidth, c.clientHeight];
  },

  addSprite: function (id, s) {
    SkiesWeb.sprites[id] = s;
  },

  addFont: function (name, file, size) {
    var family = 'skies-' + name;
    SkiesWeb.fonts[name] = { family: family, size: size, file: file };
  },

  loadFonts: function () {
    return Promise.all(Object.keys(SkiesWeb.fonts).map(function (name) {
      var f = SkiesWeb.fonts[name];
      var face = new FontFace(f.family, 'url(' + f.file + ')');
      return face.load().then(function (loaded) { document.fonts.add(loaded); });
    }));
  },

  loadImage: function (url) {
    if (SkiesWeb.images[url]) return Promise.resolve(SkiesWeb.images[url]);
    var img = new Image();
    img.src = url;
    return img.decode().then(function () {
      SkiesWeb.images[url] = img;
      return img;
    }, function () {
      throw new Error(url + ': not a readable SVG picture');
    });
  },

  fontCss: function (name, px) {
    var f = SkiesWeb.fonts[name] || SkiesWeb.fonts[SkiesWeb.defaultFont];
    return 'bold ' + px + 'px "' + f.family + '"';
  },

  // Every picture drawn once at `scale` into a canvas of its own: a strip's
  // frames side by side, a fill's track beside it.
  buildArt: function (scale) {
    SkiesWeb.artReady = false;
    var pending = [];
    SkiesWeb.sprites.forEach(function (s) {
      if (s.file) pending.push(SkiesWeb.loadImage(s.file));
      if (s.under) pending.push(SkiesWeb.loadImage(s.under));
    });
    return Promise.all(pending).then(function () {
      SkiesWeb.sprites.forEach(function (s) { SkiesWeb.rasterize(s, scale); });
      SkiesWeb.scale = scale;
      SkiesWeb.artReady = true;
    });
  },

  rasterize: function (s, scale) {
    var w = Math.max(1, Math.round(s.w * scale));
    var h = Math.max(1, Math.round(s.h * scale));
    var columns = s.kind === 'strip' && s.file ? s.frames : 1;
    var make = function (cw, ch) {
      var c = document.createElement('canvas');
      c.width = cw;
      c.height = ch;
      return c;
    };
    var pic = make(w * columns, h);
    var g = pic.getContext('2d');
    if (s.file) {
      g.drawImage(SkiesWeb.images[s.file], 0, 0, w * columns, h);
    } else {
      // No picture yet: a faint box outlined in the sprite's colour, with its name.
      var t = Math.max(1, Math.round(scale));
      g.fillStyle = s.color;
      g.globalAlpha = 48 / 255;
      g.fillRect(0, 0, w, h);
      g.globalAlpha = 1;
      g.lineWidth = t;
      g.strokeStyle = s.color;
      g.strokeRect(t / 2, t / 2, w - t, h - t);
      g.font = SkiesWeb.fontCss(SkiesWeb.defaultFont, Math.round(10 * scale));
      g.textBaseline = 'top';
      g.fillText(s.name, 2 * t, 2 * t);
    }
    s.picture = pic;
    s.columns = columns;
    s.cw = w;
    s.ch = h;
    s.track = null;
    if (s.under) {
      s.track = make(w, h);
      s.track.getContext('2d').drawImage(SkiesWeb.images[s.under], 0, 0, w, h);
    }
  },

  beginFrame: function (x, y, w, h) {
    if (!SkiesWeb.firstFrameAt) SkiesWeb.firstFrameAt = performance.now();
    var g = SkiesWeb.ctx;
    g.restore();
    g.save();
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.fillStyle = '#000';
    g.fillRect(0, 0, SkiesWeb.canvas.width, SkiesWeb.canvas.height);
    g.beginPath();
    g.rect(x, y, w, h);
    g.clip();
    g.imageSmoothingEnabled = true;
  },

  // The sprite's frame over the box (x, y, w, h), turned by `angle` degrees
  // counter-clockwise about its origin; an unturned box comes in whole pixels.
  drawSprite: function (id, frame, x, y, w, h, scale, alpha, angle) {
    var s = SkiesWeb.sprites[id];
    if (!s || !s.picture) return;
    var g = SkiesWeb.ctx;
    g.globalAlpha = Math.min(1, Math.max(0, alpha));
    var turned = angle !== 0;
    if (turned) {
      g.save();
      g.translate(x + s.ox * scale, y + s.oy * scale);
      g.rotate(-angle * Math.PI / 180);
      x = -s.ox * scale;
      y = -s.oy * scale;
    }
    if (s.columns > 1) {
      g.drawImage(s.picture, frame * s.cw, 0, s.cw, s.ch, x, y, w, h);
    } else if (s.kind === 'fill') {
      if (s.track) g.drawImage(s.track, x, y, w, h);
      var part = s.frames > 1 ? frame / (s.frames - 1) : 1;
      var sw = Math.round(s.cw * part);
      if (sw > 0) g.drawImage(s.picture, 0, 0, sw, s.ch, x, y, w * part, h);
    } else {
      g.drawImage(s.picture, 0, 0, s.cw, s.ch, x, y, w, h);
    }
    if (s.kind === 'label') {
      var px = s.labelPx || Math.min(44, Math.max(8, Math.floor(s.h * 0.4)));
      g.font = SkiesWeb.fontCss(SkiesWeb.defaultFont, Math.round(px * scale));
      g.fillStyle = '#fff';
      g.textAlign = 'center';
      g.textBaseline = 'middle';
      g.fillText(s.label.split('%d').join(String(frame)), Math.round(x + w / 2),
                 Math.round(y + h / 2));
      g.textAlign = 'left';
    } else if (!s.file && s.frames > 1) {
      g.font = SkiesWeb.fontCss(SkiesWeb.defaultFont, Math.round(9 * scale));
      g.fillStyle = s.color;
      g.textBaseline = 'top';
      g.fillText(String(frame), x + 2 * scale, y + h - 13 * scale);
    }
    if (turned) g.restore();
  },

  // Text with the top-left corner of its first line at (x, y), or the top of
  // its middle (align 1) or right end (align 2) there, as the desktop places
  // the block; lines break at the text's own line ends only.
  drawText: function (font, x, y, text, scale, r, g8, b, a, align) {
    var f = SkiesWeb.fonts[font] || SkiesWeb.fonts[SkiesWeb.defaultFont];
    var g = SkiesWeb.ctx;
    g.font = SkiesWeb.fontCss(font, Math.round(f.size * scale));
    g.globalAlpha = a / 255;
    g.fillStyle = 'rgb(' + r + ',' + g8 + ',' + b + ')';
    g.textBaseline = 'alphabetic';
    var m = g.measureText('Hg');
    var ascent = m.fontBoundingBoxAscent, skip = ascent + m.fontBoundingBoxDescent;
    var lines = text.split('\n');
    if (align) {
      var widest = 0;
      for (var j = 0; j < lines.length; ++j) widest = Math.max(widest, g.measureText(lines[j]).width);
      x -= align === 1 ? widest / 2 : widest;
    }
    for (var i = 0; i < lines.length; ++i)
      g.fillText(lines[i], Math.round(x), Math.round(y + ascent + i * skip));
  },

  fillRect: function (x, y, w, h, r, g8, b, a) {
    var g = SkiesWeb.ctx;
    g.globalAlpha = a / 255;
    g.fillStyle = 'rgb(' + r + ',' + g8 + ',' + b + ')';
    g.fillRect(x, y, w, h);
  },

  // Sound: one context for the page, running only once a touch has unlocked
  // it and only while the page is shown.
  audio: {
    ctx: null,
    out: null,
    buffers: {},
    playing: {}, // name -> sources now sounding
    looping: {}, // names asked to loop, started once their samples exist
    unlocked: false,
    shown: true,

    create: function () {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      this.ctx = new Ctx();
      this.out = this.ctx.destination;
    },
    unlock: function () {
      if (!this.ctx || this.ended) return;
      this.unlocked = true;
      if (this.shown && this.ctx.state !== 'running') this.ctx.resume();
    },
    visible: function (shown) {
      this.shown = shown;
      if (!this.ctx || this.ended) return;
      if (!shown) this.ctx.suspend();
      else if (this.unlocked) this.ctx.resume();
    },
    rate: function () {
      return this.ctx ? this.ctx.sampleRate : 44100;
    },
    // The mix limit, whose curve the game computes: every sound plays into
    // it from now on.
    limit: function (curve, range) {
      this.curve = curve;
      this.range = range;
      if (this.ctx) this.out = this.master(this.ctx, this.ctx.destination);
    },
    // The mix scaled into the shaper's -1..1, then the curve, into `dest`.
    master: function (ctx, dest) {
      var scale = ctx.createGain();
      scale.gain.value = 1 / this.range;
      var shaper = ctx.createWaveShaper();
      shaper.curve = this.curve;
      scale.connect(shaper);
      shaper.connect(dest);
      return scale;
    },
    add: function (name, samples, rate) {
      if (!this.ctx || samples.length === 0) return;
      var buf = this.ctx.createBuffer(1, samples.length, rate);
      buf.copyToChannel(samples, 0);
      this.buffers[name] = buf;
      if (this.looping[name]) this.start(name, true);
    },
    start: function (name, loop) {
      var buf = this.buffers[name];
      if (!buf) return;
      var src = this.ctx.createBufferSource();
      src.buffer = buf;
      src.loop = loop;
      src.connect(this.out);
      var list = this.playing[name] || (this.playing[name] = []);
      list.push(src);
      src.onended = function () {
        var i = list.indexOf(src);
        if (i >= 0) list.splice(i, 1);
      };
      src.start();
    },
    play: function (name) {
      // A sound asked for while the context is held would all sound at once
      // when it starts.
      if (this.ctx && this.ctx.state === 'running') this.start(name, false);
    },
    loop: function (name) {
      this.looping[name] = true;
      if (this.ctx) this.start(name, true);
    },
    stop: function (name) {
      delete this.looping[name];
      (this.playing[name] || []).slice().forEach(function (src) { src.stop(); });
    },
    end: function () {
      this.ended = true;
      if (this.ctx) this.ctx.close();
    },
  },

  // The player's files in localStorage, under their own names.
  storage: {
    // { text } (null when there is no such item), or { error } when the
    // storage refuses.
    read: function (name) {
      try {
        return { text: window.localStorage.getItem(name) };
      } catch (e) {
        return { error: this.why(e) };
      }
    },
    write: function (name, contents) {
      try {
        window.localStorage.setItem(name, contents);
        return '';
      } catch (e) {
        return this.why(e);
      }
    },
    why: function (e) {
      return (e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : String(e));
    },
  },

  osType: function () {
    var ua = navigator.userAgent || '';
    if (/Android/i.test(ua)) return 'android';
    if (/iPhone|iPad|iPod/.test(ua)) return 'ios';
    // iPadOS presents itself as a desktop Mac with a touch screen.
    if (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1) return 'ios';
    return 'other';
  },

  openUrl: function (url) {
    window.open(url, "_blank", "noopener");
    return true;
  },

  // The game has ended (its exit button): stop, and offer to play again.
  finish: function () {
    SkiesWeb.audio.end();
    var panel = document.getElementById('ended');
    if (panel) panel.hidden = false;
  },
};
