#pragma once

namespace platform {

// Cuts the stream of draws into pieces of about `budget` triangles, each handed to the driver with
// a flush: llvmpipe only starts rasterizing what has been flushed, so its threads then fill pixels
// while the calling thread is still sending the rest of the frame.
class FlushPacer {
 public:
  explicit FlushPacer(int budget) : budget_(budget) {}

  // How many of `instances` copies of a mesh of `triangles` to draw as the next piece (at least 1).
  int NextPiece(int triangles, int instances) const;
  // Counts a drawn piece; true when a flush is due.
  bool Drew(int triangles, int instances);

 private:
  int budget_;
  int unflushed_ = 0;  // triangles
};

}  // namespace platform
