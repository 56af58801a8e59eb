#pragma once
// Whether the device appears to have a network connection. It says nothing about whether a given
// server answers: a request can still fail, and its caller handles that.

namespace inkleap {

class INetworkStatus {
 public:
  virtual ~INetworkStatus() = default;

  // True when the device has a way out to a network; cheap enough to call every frame.
  virtual bool IsReachable() const = 0;
};

}  // namespace inkleap
