#pragma once
// What C++ calls on the page: the functions of skies_web.js, the module's
// JavaScript library. Positions and sizes are canvas (backing) pixels, texts
// UTF-8; a char* returned is malloc'ed, and the caller frees it.

extern "C" {

void page_init();
// The game has ended: the sound stops and the page offers to play again.
void page_finish();

// ---- drawing ---------------------------------------------------------------
// A sprite by id: its picture's and track's URLs ("": none), its frames side
// by side in the picture, and its placeholder's colour (CSS).
void page_add_sprite(int id, const char* name, const char* file, const char* under, int columns,
                     const char* color);
// A font by name, served from `file` (a URL).
void page_add_font(const char* name, const char* file);
// The screen (the page's area, bars included): out = its size in backing
// pixels, then in CSS pixels.
void page_measure_screen(double* out);
// The canvas, which shows just the room's picture, over the screen's backing
// pixels [x, x + w) x [y, y + h).
void page_place_canvas(int x, int y, int w, int h);
// The pictures' sizes at a new scale, once the fonts are loaded: `frame_sizes`
// holds each sprite's frame width and height by id (`count` sprites); a
// placeholder shows its name in `font` (`name_px` output pixels at name_x,
// name_y) in an outline `edge` wide over a fill of `fill_alpha`. The pictures
// held are made again.
void page_resize_art(double scale, const int* frame_sizes, int count, const char* font, int name_px,
                     int edge, double name_x, double name_y, double fill_alpha);
// The sprites (by id) the room draws, made before its first frame, and those it
// may draw soon, made ahead of need while the page is idle; any other picture
// is let go.
void page_prepare_art(const int* now, int now_count, const int* soon, int soon_count);
// The scale the pictures on the page were made at; 0 while those the room
// draws are being made.
double page_art_scale();
// Starts a frame; the room's picture ends at (edge_x, edge_y), within a pixel
// of the canvas's far edges.
void page_begin_frame(double edge_x, double edge_y);
// A frame's part [src_x, src_x + src_w) over the box d, a fill's track over
// the box t, turned by `angle` degrees counter-clockwise about (pivot_x,
// pivot_y) from d's corner.
void page_draw_sprite(int id, int src_x, int src_w, double dx, double dy, double dw, double dh,
                      double tx, double ty, double tw, double th, double pivot_x, double pivot_y,
                      double alpha, double angle);
// out = a font's ascent over its baseline and its line height, at `px`.
void page_text_metrics(const char* font, int px, double* out);
double page_text_width(const char* font, int px, const char* text);
// One line of text with the left end of its baseline at (x, y).
void page_fill_text(const char* font, int px, const char* text, double x, double y, int r, int g,
                    int b, int a);
void page_fill_rect(double x, double y, double w, double h, int r, int g, int b, int a);

// ---- sound -----------------------------------------------------------------
int page_audio_rate();
void page_audio_add(const char* name, const float* samples, int count, int rate);
// Every sound plays through this wave-shaper curve, the mix scaled by 1/range.
void page_audio_limit(const float* curve, int count, float range);
void page_audio_play(const char* name);
void page_audio_loop(const char* name);
void page_audio_stop(const char* name);
// The audio clock in seconds, standing still while the context is held or
// suspended; -1 with no context (or once the game has ended).
double page_audio_clock();
int page_audio_running();
// A slice of a streamed piece, to sound under `name` from `when` on the clock.
void page_audio_queue(const char* name, const float* samples, int count, int rate, double when);

// ---- services --------------------------------------------------------------
// Whether a new tab was opened.
int page_open_url(const char* url);
// The item's text (`size` bytes), or nothing when there is none; `refused`
// set when the text says why the storage refused.
char* page_storage_read(const char* name, int* size, int* refused);
// Why the storage refused, or "".
char* page_storage_write(const char* name, const char* contents, int size);
// "android", "ios" or "other".
char* page_os_type();
}
