#pragma once

#include <string>
#include <string_view>

namespace vt {

/// A sound made from a recipe in content/sounds, or none. It is written as its name and cheap to copy;
/// its samples are read only when a device has to play them.
class Sound {
public:
  Sound() = default;
  /// "none" or nothing is no sound. Throws for a name that has no recipe.
  static Sound Parse(std::string_view name);
  std::string Print() const { return _file ? Name() : "none"; }

  explicit operator bool() const { return _file != nullptr; }
  bool operator==(const Sound&) const = default;

  /// Empty for no sound.
  std::string Name() const { return _file ? _file->name : ""; }
  /// In seconds; 0 for no sound.
  float Length() const { return _file ? _file->seconds : 0; }

private:
  friend class SoundDevice;

  struct File {
    std::string name;
    float seconds;
    size_t bytes;
    int sampleRate;
    bool stereo;
  };

  explicit Sound(const File& file) : _file(&file) {}
  static File ReadHeader(std::string_view name);
  /// 16 bits each, left and right by turns.
  std::string ReadSamples() const;

  const File* _file = nullptr;
};

}  // namespace vt
