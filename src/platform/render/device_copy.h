#pragma once

namespace dunmarra {

/// What the renderer has made of a texture or a mesh. Its owner holds it, so that the two go together.
class DeviceCopy {
 public:
  DeviceCopy() = default;
  DeviceCopy(const DeviceCopy&) = delete;
  DeviceCopy& operator=(const DeviceCopy&) = delete;
  virtual ~DeviceCopy() = default;
};

}  // namespace dunmarra
