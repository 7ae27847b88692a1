// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics kit: a 640-pixel-wide 16-colour screen with a viewport, a
// current position, colours, fill and write modes, the drawing primitives,
// screen images and the kit's own Latin text. Everything the program draws
// goes through here. Coordinates are relative to the viewport, origin top
// left, y downward.
#pragma once

#include <cstdint>

namespace kit {

// Display drivers and modes as the program names them.
enum Driver : int { kDetect = 0, kEga = 3, kVga = 9 };
enum Mode : int { kEgaHi = 1, kVgaHi = 2 };
enum Result : int { kOk = 0, kNotDetected = -2 };

enum WriteMode : int { kCopyMode = 0, kXorMode = 1 };
enum PutOperation : int { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };
enum FillPattern : int { kEmptyFill = 0, kSolidFill = 1 };

// Text fonts and justification.
enum Font : int { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2, kSansSerifFont = 3 };
enum Justify : int {
  kLeftText = 0,
  kCenterText = 1,
  kRightText = 2,
  kBottomText = 0,
  kTopText = 2,
};

struct ViewSettings {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool clip = true;
};

struct TextSettings {
  int font = kDefaultFont;
  int direction = 0;
  int size = 0;
  int horizontal = kLeftText;
  int vertical = kTopText;
};

struct Point {
  int x = 0, y = 0;
};

// A rectangle of the screen from its top left to its bottom right pixel,
// both included.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Set-up. The stroked fonts are part of the program, so registering them
// always succeeds; the result is kept for the start-up check.
int register_linked_fonts();
// Opens the screen: kDetect gives VGA 640 x 480, kEga with kEgaHi gives
// 640 x 350. Sets driver and mode to what was opened.
void initgraph(int& driver, int& mode);
int graphresult();
void closegraph();
// Forgets all kit state (tests run the program several times in one process).
void reset();

int getmaxx();
int getmaxy();
// True while the 640 x 350 EGA screen is open, false on the 640 x 480 VGA
// screen; many layouts have an EGA and a VGA value.
bool ega_mode();
// The pixel aspect: x_aspect pixels down look as long as y_aspect pixels
// across (10000 and 10000 on VGA; 7750 and 10000 on EGA, whose pixels are
// taller than wide).
void getaspectratio(int& x_aspect, int& y_aspect);

// Drawing state.
void setcolor(int color);
int getcolor();
void setbkcolor(int color);  // the colour that pixels of index 0 show
int getbkcolor();
void setfillstyle(int pattern, int color);
int getfillcolor();
void setwritemode(int mode);
void setviewport(int left, int top, int right, int bottom, bool clip);
ViewSettings getviewsettings();
void clearviewport();  // fills the viewport with index 0 and moves to (0, 0)
void cleardevice();  // the whole screen to index 0; the viewport stays, the position goes to (0, 0)
void moveto(int x, int y);
int getx();
int gety();

// Primitives.
void putpixel(int x, int y, int color);
int getpixel(int x, int y);
void line(int x0, int y0, int x1, int y1);  // in the current colour and write mode
void lineto(int x, int y);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);  // filled, no outline
// Filled in the fill colour, then outlined in the current colour.
void fillpoly(int count, const Point* points);
void drawpoly(int count, const Point* points);
// Fills the region around (x, y) that is bounded by pixels of border colour.
void floodfill(int x, int y, int border);
// Angles in degrees, counter-clockwise from three o'clock. On the EGA screen
// the vertical radius is shortened by its pixel aspect, so circles look round.
void arc(int x, int y, int start_angle, int end_angle, int radius);
void pieslice(int x, int y, int start_angle, int end_angle, int radius);

// Images: a 4-byte header (width and height, little-endian 16-bit words)
// and the rows at 4 bits a pixel, two pixels a byte, high nibble first.
uint32_t imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* image);
void putimage(int left, int top, const void* image, int operation);
// The width and height an image header describes.
int image_width(const void* image);
int image_height(const void* image);

// Kit text, in the current colour on a transparent background.
void settextstyle(int font, int direction, int size);
void settextjustify(int horizontal, int vertical);
TextSettings gettextsettings();
int textwidth(const char* text);
int textheight(const char* text);
// How far below a top-justified text's y its letters stand: the first row
// under the ink of its capitals, in pixels, in the current font.
int textbaseline();
void outtextxy(int x, int y, const char* text);
void outtext(const char* text);  // left-justified text moves the current position

}  // namespace kit
