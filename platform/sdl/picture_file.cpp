#include "platform/sdl/picture_file.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>

#include "platform/sdl/surface_image.h"
#else
#include <dlfcn.h>
#include <jpeglib.h>
#include <png.h>

#include <mutex>
#endif

namespace platform::sdl {

namespace {

bool withinBounds(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMostPictureSide && h <= kMostPictureSide && w * h <= kMostPicturePixels;
}

// What writes a picture: SDL_image's writers, given a surface over the image's own pixels.
struct Writers {
  int (*png)(SDL_Surface*, const char*) = nullptr;
  int (*jpeg)(SDL_Surface*, const char*, int) = nullptr;
};

#ifdef __EMSCRIPTEN__

const Writers* writers() {
  static const Writers linked{IMG_SavePNG, IMG_SaveJPG};
  return &linked;
}

#else

// Opened at the first picture written and kept for the process: screenshots and the art bakers
// write pictures, a child's play never does.
const Writers* writers() {
  static Writers found;
  static bool ok = false;
  static std::once_flag once;
  std::call_once(once, [] {
    void* handle = ::dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return;
    using Init = int (*)(int);
    auto init = reinterpret_cast<Init>(::dlsym(handle, "IMG_Init"));
    found.png = reinterpret_cast<decltype(found.png)>(::dlsym(handle, "IMG_SavePNG"));
    found.jpeg = reinterpret_cast<decltype(found.jpeg)>(::dlsym(handle, "IMG_SaveJPG"));
    constexpr int kPngAndJpeg = 0x1 | 0x2;  // IMG_INIT_JPG | IMG_INIT_PNG
    ok = init && found.png && found.jpeg && init(kPngAndJpeg) != 0;
  });
  return ok ? &found : nullptr;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Everything libpng may jump out of runs in here, where nothing needs destroying on the way out.
// The steps are those that give 8-bit RGBA from any PNG, without gamma changes: sixteen-bit
// channels cut to eight, small depths, palettes and grey widened, a transparent colour made alpha.
bool readPngRows(png_structp png, png_infop info, std::FILE* file, Image& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_user_limits(png, kMostPictureSide, kMostPictureSide);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
  if (!withinBounds(w, h)) return false;
  png_set_strip_16(png);
  png_set_packing(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // no-op where there is alpha already
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) return false;
  out.w = static_cast<int>(w), out.h = static_cast<int>(h);
  out.pixels.resize(static_cast<std::size_t>(w) * h);
  // Rows straight into the picture: bytes R, G, B, A are the RGBA32 layout. Each pass of an
  // interlaced file adds its pixels to the rows the last one left.
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y)
      png_read_row(png, reinterpret_cast<png_bytep>(&out.pixels[static_cast<std::size_t>(y) * w]), nullptr);
  png_read_end(png, nullptr);
  return true;
}

void quietPng(png_structp, png_const_charp) {}

bool readPng(std::FILE* file, Image& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPng, quietPng);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  const bool read = info && readPngRows(png, info, file, out);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return read;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void jpegFailed(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1); }
void quietJpeg(j_common_ptr) {}

// As with PNG: libjpeg jumps out of here on a damaged file. Grey and colour pictures come out as
// RGBA with an opaque alpha; four-channel (CMYK) files are not read.
bool readJpegRows(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::FILE* file, Image& out) {
  if (setjmp(errors.jump)) return false;
  jpeg_stdio_src(&jpeg, file);
  jpeg_read_header(&jpeg, TRUE);
  if (jpeg.num_components != 1 && jpeg.num_components != 3) return false;
  if (!withinBounds(jpeg.image_width, jpeg.image_height)) return false;
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  const JDIMENSION w = jpeg.output_width, h = jpeg.output_height;
  if (!withinBounds(w, h) || jpeg.output_components != 4) return false;
  out.w = static_cast<int>(w), out.h = static_cast<int>(h);
  out.pixels.resize(static_cast<std::size_t>(w) * h);
  while (jpeg.output_scanline < h) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(&out.pixels[static_cast<std::size_t>(jpeg.output_scanline) * w]);
    if (jpeg_read_scanlines(&jpeg, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&jpeg);
  return true;
}

bool readJpeg(std::FILE* file, Image& out) {
  jpeg_decompress_struct jpeg{};
  JpegErrors errors{};
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFailed;
  errors.manager.output_message = quietJpeg;
  jpeg_create_decompress(&jpeg);
  const bool read = readJpegRows(jpeg, errors, file, out);
  jpeg_destroy_decompress(&jpeg);
  return read;
}

#endif

template <class Write>
bool writeWith(const Image& image, Write write) {
  if (image.w <= 0 || image.h <= 0 || image.pixels.size() != static_cast<std::size_t>(image.w) * image.h) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.w, image.h,
                                                      32, image.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = write(s) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

bool readPicture(const std::string& path, Image& out) {
  out = {};
#ifdef __EMSCRIPTEN__
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  if (withinBounds(s->w, s->h)) out = imageOf(s);
  SDL_FreeSurface(s);
#else
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  unsigned char magic[8] = {};
  const std::size_t got = std::fread(magic, 1, sizeof magic, file.get());
  std::rewind(file.get());
  bool read = false;
  if (got == sizeof magic && png_sig_cmp(magic, 0, sizeof magic) == 0)
    read = readPng(file.get(), out);
  else if (got >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff)
    read = readJpeg(file.get(), out);
  if (!read) out = {};  // a file that failed half way leaves nothing half drawn
#endif
  return out.w > 0;
}

bool writePng(const Image& image, const std::string& path) {
  const Writers* w = writers();
  return w && writeWith(image, [&](SDL_Surface* s) { return w->png(s, path.c_str()); });
}

bool writeJpeg(const Image& image, const std::string& path, int quality) {
  const Writers* w = writers();
  return w && writeWith(image, [&](SDL_Surface* s) { return w->jpeg(s, path.c_str(), quality); });
}

}  // namespace platform::sdl
