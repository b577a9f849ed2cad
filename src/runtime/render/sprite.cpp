#include "runtime/render/sprite.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <malloc.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/core/error.h"
#include "runtime/core/log.h"
#include "runtime/core/parallel.h"
#include "runtime/core/paths.h"
#include "runtime/core/xml.h"
#include "runtime/render/bitmap.h"

namespace vt {
namespace {

constexpr std::string_view kGlyphPrefix = "mdi:";
constexpr const char* kIconFontFamily = "Material Design Icons";
constexpr int kGlyphSide = 24;
constexpr int kPageSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kStandInSide = 64;  ///< Larger sizes are rasterised aside for a picture in play.
/// A size made up to so much larger serves as well: drawn smaller, it stays sharp.
constexpr float kLargerServes = 1.5f;

/// The font behind the "mdi:" names.
class IconFont {
public:
  IconFont() {
    FT_Init_FreeType(&_library);
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kIconFontFamily));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted, fields);
    for (int i = 0; fonts && i < fonts->nfont && !_face; ++i) {
      FcChar8* name = nullptr;
      FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name);
      const char* file = reinterpret_cast<const char*>(name);
      if (file && std::string_view(file).ends_with(".ttf")) FT_New_Face(_library, file, 0, &_face);
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
  }
  ~IconFont() { FT_Done_FreeType(_library); }

  /// The glyph in white, placed in its square as the font's designer placed it.
  std::optional<Bitmap> Rasterise(const std::string& name, int side) const {
    const FT_UInt index = _face ? FT_Get_Name_Index(_face, name.c_str()) : 0;
    if (index == 0) return std::nullopt;
    FT_Set_Pixel_Sizes(_face, side, side);
    if (FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return std::nullopt;

    const FT_GlyphSlot glyph = _face->glyph;
    const int top =
        (side * _face->ascender + _face->units_per_EM / 2) / _face->units_per_EM - glyph->bitmap_top;
    Bitmap bitmap{side, side, std::vector<std::uint8_t>(side * side * 4)};
    for (int y = std::max(top, 0); y < std::min<int>(top + glyph->bitmap.rows, side); ++y) {
      for (int x = std::max(glyph->bitmap_left, 0);
           x < std::min<int>(glyph->bitmap_left + glyph->bitmap.width, side); ++x) {
        std::uint8_t* pixel = &bitmap.pixels[(y * side + x) * 4];
        std::fill_n(pixel, 3, 255);
        pixel[3] = glyph->bitmap.buffer[(y - top) * glyph->bitmap.pitch + x - glyph->bitmap_left];
      }
    }
    return bitmap;
  }

private:
  FT_Library _library = nullptr;
  FT_Face _face = nullptr;
};

/// Packs pictures into shared textures, row by row, so that they are drawn in few batches.
class Atlas {
public:
  TextureRegion Add(Bitmap bitmap) {
    bitmap.Premultiply();
    // A clear pixel all round keeps neighbours from bleeding in.
    const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
    if (std::max(size.x, size.y) > kPageSide / 2) return Place(NewTexture(size), {0, 0}, bitmap);

    if (_cursor.x + size.x > kPageSide) _cursor = {0, _rowEnd};
    if (!_page || _cursor.y + size.y > kPageSide) {
      _page = &NewTexture({kPageSide, kPageSide});
      _cursor = {0, 0};
      _rowEnd = 0;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _rowEnd = std::max(_rowEnd, corner.y + size.y);
    return Place(*_page, corner, bitmap);
  }

private:
  Texture& NewTexture(glm::ivec2 size) {
    return *_textures.emplace_back(std::make_unique<Texture>(size.x, size.y, Texture::Format::Rgba));
  }

  static TextureRegion Place(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) {
    corner += 1;
    texture.Write(corner.x, corner.y, bitmap.width, bitmap.height, bitmap.pixels);
    const Vec2 size(texture.Width(), texture.Height());
    return {
        &texture,
        {Vec2(corner.x, corner.y + bitmap.height) / size, Vec2(corner.x + bitmap.width, corner.y) / size}};
  }

  std::vector<std::unique_ptr<Texture>> _textures;
  Texture* _page = nullptr;
  glm::ivec2 _cursor{0};
  int _rowEnd = 0;
};

Path DrawingOf(const std::string& name) { return Paths::Content() / "icons" / (name + ".svg"); }

std::optional<Bitmap> Rasterise(const std::string& name, int side) {
  if (!name.starts_with(kGlyphPrefix)) return Bitmap::FromSvg(DrawingOf(name), side);
  static const IconFont font;
  return font.Rasterise(name.substr(kGlyphPrefix.size()), side);
}

/// Rasterises large drawings one after another on a thread of its own. One thread, not one for each, keeps
/// their memory in one place.
class Easel {
public:
  using Result = std::future<std::optional<Bitmap>>;

  Result Rasterise(const std::string& name, int side) {
    std::packaged_task<std::optional<Bitmap>()> task([name, side] { return vt::Rasterise(name, side); });
    Result result = task.get_future();
    {
      const std::lock_guard lock(_mutex);
      _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
    return result;
  }

  ~Easel() {
    {
      const std::lock_guard lock(_mutex);
      _closing = true;
    }
    _wake.notify_one();
    _thread.join();
  }

private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [&] { return _closing || !_tasks.empty(); });
      if (_closing) return;
      std::packaged_task<std::optional<Bitmap>()> task = std::move(_tasks.front());
      _tasks.pop_front();
      lock.unlock();
      task();
      malloc_trim(0);  // Hands back what the drawing took, which the game's own thread could not reuse.
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::packaged_task<std::optional<Bitmap>()>> _tasks;
  bool _closing = false;
  std::thread _thread{[this] { Work(); }};
};

/// Zero when there is no such picture. Content names far more pictures than it shows, so a drawing is only
/// read.
Vec2 Measure(const std::string& name) try {
  if (name.starts_with(kGlyphPrefix)) return Vec2(Rasterise(name, kGlyphSide) ? kGlyphSide : 0);
  const XmlElement drawing = XmlElement::Load(DrawingOf(name));
  return {drawing.Float("width"), drawing.Float("height")};
} catch (const FileError&) {
  return Vec2(0);
}

/// What is known of one name.
struct Picture {
  Vec2 size{0};
  std::map<int, TextureRegion> regions;                      ///< By the length of the longer side.
  std::map<int, std::future<std::optional<Bitmap>>> coming;  ///< Sizes being rasterised aside.
  bool reportedMissing = false;
};

Picture& Find(const std::string& name) {
  static std::unordered_map<std::string, Picture> pictures;
  const auto [entry, added] = pictures.try_emplace(name);
  if (added && !name.empty()) entry->second.size = Measure(name);
  return entry->second;
}

/// Rounds up to one of four sizes an octave, so that a picture that grows or pulses is not rasterised anew
/// each frame.
int RasterSide(float pixels) {
  const int side = std::clamp(static_cast<int>(std::ceil(pixels - 0.01f)), 8, kLargestSide);
  const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(side))) / 4;
  return (side + step - 1) / step * step;
}

/// A size already made that serves for `side`, so that a picture that grows or shrinks a little while a
/// screen opens is not made again at each step.
const TextureRegion* MadeFor(const Picture& picture, int side) {
  const auto made = picture.regions.lower_bound(side);
  const bool serves = made != picture.regions.end() && made->first <= side * kLargerServes;
  return serves ? &made->second : nullptr;
}

/// Whether there is such a picture; the first time there is not, it says so.
bool Known(Picture& picture, const std::string& name) {
  if (picture.size.x > 0) return true;
  if (!name.empty() && !std::exchange(picture.reportedMissing, true))
    Log::Error("There is no picture \"{}\"", name);
  return false;
}

TextureRegion Add(Picture& picture, int side, std::optional<Bitmap> bitmap) {
  static Atlas atlas;
  return picture.regions[side] = bitmap ? atlas.Add(std::move(*bitmap)) : TextureRegion{};
}

}  // namespace

Sprite Sprite::Parse(std::string_view name) {
  if (name.empty() || name == "none") return {};
  if (!Sprite(name).Exists()) Fail("there is no picture \"{}\"", name);
  return Sprite(name);
}

bool Sprite::Exists() const { return Size().x > 0; }

Vec2 Sprite::Size() const { return Find(_name).size; }

TextureRegion Sprite::Region(float pixels) const {
  Picture& picture = Find(_name);
  if (!Known(picture, _name)) return {};
  const int side = RasterSide(pixels);
  if (const TextureRegion* made = MadeFor(picture, side)) return *made;
  if (const auto coming = picture.coming.find(side); coming != picture.coming.end()) {
    std::optional<Bitmap> bitmap = coming->second.get();
    picture.coming.erase(coming);
    return Add(picture, side, std::move(bitmap));
  }
  return Add(picture, side, Rasterise(_name, side));
}

TextureRegion Sprite::RegionInPlay(float pixels) const {
  Picture& picture = Find(_name);
  if (!Known(picture, _name)) return {};
  const int side = RasterSide(pixels);
  if (const TextureRegion* made = MadeFor(picture, side)) return *made;

  // A large drawing takes some milliseconds to rasterise, so it is made aside while a smaller size stands in.
  // The glyphs are small, and their font is not to be shared between threads.
  if (side <= kStandInSide || _name.starts_with(kGlyphPrefix)) return Region(pixels);
  auto coming = picture.coming.find(side);
  if (coming == picture.coming.end()) {
    static Easel easel;
    coming = picture.coming.emplace(side, easel.Rasterise(_name, side)).first;
  } else if (coming->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    const TextureRegion region = Add(picture, side, coming->second.get());
    picture.coming.erase(coming);
    return region;
  }
  const auto standIn = picture.regions.lower_bound(side);
  if (standIn != picture.regions.begin()) return std::prev(standIn)->second;
  return standIn != picture.regions.end() ? standIn->second
                                          : Add(picture, kStandInSide, Rasterise(_name, kStandInSide));
}

void Sprite::MakeAll(std::span<const Wanted> wanted) {
  struct Job {
    Picture* picture;
    const std::string* name;
    int side;
    std::optional<Bitmap> bitmap;
  };
  std::vector<Job> jobs;
  for (const auto& [sprite, pixels] : wanted) {
    // The glyphs are quick to make, and their font is not to be shared between threads.
    if (!sprite || sprite._name.starts_with(kGlyphPrefix)) continue;
    Picture& picture = Find(sprite._name);
    const int side = RasterSide(pixels);
    const bool planned = std::ranges::any_of(
        jobs, [&](const Job& job) { return job.picture == &picture && job.side == side; });
    if (picture.size.x == 0 || planned || MadeFor(picture, side) || picture.coming.contains(side)) continue;
    jobs.push_back({&picture, &sprite._name, side, std::nullopt});
  }
  ForEachInParallel(jobs.size(),
                    [&](std::size_t i) { jobs[i].bitmap = Rasterise(*jobs[i].name, jobs[i].side); });
  for (Job& job : jobs) Add(*job.picture, job.side, std::move(job.bitmap));
  if (!jobs.empty()) malloc_trim(0);  // Hands back what the drawings took on the helpers' heaps.
}

}  // namespace vt
