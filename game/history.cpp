/*
 * Packs cube positions into byte vectors and keeps the list of steps with a cursor for undo and
 * redo. A position takes one of three forms: no bytes for the solved cube, a compact form tagged
 * 1, or a raw copy tagged 2; Unpack tells them apart by emptiness and the first byte. The packer
 * and unpacker must walk the fields in the same order, since the bytes carry no field marks. Push
 * cuts the undone steps before it appends, which leaves the cursor at the end.
 */
#include "game/history.h"

#include <cstring>
#include <type_traits>

namespace quivane {

namespace {

// The whole form copies a Position with memcpy both ways, which needs a trivially copyable type.
static_assert(std::is_trivially_copyable_v<CubeModel::Position>);

constexpr std::uint8_t kCompact = 1;
constexpr std::uint8_t kWhole = 2;
// A value's index here is its two-bit code, so a fifth value would not fit.
constexpr std::array<float, 4> kGridValues{-300.0f, -100.0f, 100.0f, 300.0f};
constexpr std::size_t kCoordinateCount = kPositionCount * kVertexCount * 3;

const CubeModel::Position& SolvedPosition() {
  static const CubeModel::Position solved = CubeModel().TakePosition();
  return solved;
}

int GridCode(float value) {
  for (int code = 0; code < 4; ++code)
    if (value == kGridValues[code]) return code;
  return -1;
}

bool FitsInByte(int value) {
  return value >= -128 && value <= 127;
}

// Two bits a coordinate, then one byte for each face colour, map entry and sticker. Nothing when
// an entry does not fit that form.
bool PackCompact(const CubeModel::Position& p, std::vector<std::uint8_t>& out) {
  // The zero fill matters: codes are ORed into these bytes below.
  out.assign(1 + kCoordinateCount / 4, 0);
  out[0] = kCompact;
  std::size_t k = 0;
  for (const auto& body : p.CubieVertex)
    for (const Vertex& vertex : body)
      for (const float coordinate : vertex) {
        const int code = GridCode(coordinate);
        // This leaves `out` partly filled; the constructor then overwrites it with the whole form.
        if (code < 0) return false;
        // Four coordinates share a byte, the first in the lowest bits: codes 3, 0, 1, 2 give 3 + 0
        // + 16 + 128 = 147.
        out[1 + k / 4] |= static_cast<std::uint8_t>(code << (2 * (k % 4)));
        ++k;
      }
  const auto put = [&](int value) {
    if (!FitsInByte(value)) return false;
    // A negative entry survives the trip: -1 is stored as 255 and read back through int8_t as -1.
    out.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
    return true;
  };
  for (const auto& slots : p.CubieFaceColour)
    for (const int colour : slots)
      if (!put(colour)) return false;
  for (const int body : p.BodyAt)
    if (!put(body)) return false;
  for (const int cubie : p.CubieAt)
    if (!put(cubie)) return false;
  for (const auto& face : p.Sticker)
    for (const int colour : face)
      if (!put(colour)) return false;
  return true;
}

CubeModel::Position UnpackCompact(const std::vector<std::uint8_t>& in) {
  CubeModel::Position p{};
  std::size_t k = 0;
  for (auto& body : p.CubieVertex)
    for (Vertex& vertex : body)
      for (float& coordinate : vertex) {
        coordinate = kGridValues[(in[1 + k / 4] >> (2 * (k % 4))) & 3];
        ++k;
      }
  std::size_t at = 1 + kCoordinateCount / 4;
  const auto take = [&] { return static_cast<int>(static_cast<std::int8_t>(in[at++])); };
  for (auto& slots : p.CubieFaceColour)
    for (int& colour : slots) colour = take();
  for (int& body : p.BodyAt) body = take();
  for (int& cubie : p.CubieAt) cubie = take();
  for (auto& face : p.Sticker)
    for (int& colour : face) colour = take();
  return p;
}

}  // namespace

PackedPosition::PackedPosition(const CubeModel::Position& position) {
  if (position == SolvedPosition()) return;
  if (PackCompact(position, bytes_)) {
    bytes_.shrink_to_fit();
    return;
  }
  // The fill sets the tag in byte 0; the copy then replaces the rest.
  bytes_.assign(1 + sizeof(CubeModel::Position), kWhole);
  std::memcpy(bytes_.data() + 1, &position, sizeof(CubeModel::Position));
}

CubeModel::Position PackedPosition::Unpack() const {
  if (bytes_.empty()) return SolvedPosition();
  if (bytes_[0] == kCompact) return UnpackCompact(bytes_);
  CubeModel::Position position;
  std::memcpy(&position, bytes_.data() + 1, sizeof(CubeModel::Position));
  return position;
}

void History::Push(HistoryStep step) {
  // With five steps and the cursor at 3, steps 3 and 4 go, the new one takes index 3 and the
  // cursor becomes 4.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(cursor_), steps_.end());
  steps_.push_back(std::move(step));
  if (steps_.size() > kHistoryLimit) steps_.pop_front();
  // Set after the possible pop, so the cursor matches the shortened list.
  cursor_ = steps_.size();
}

std::size_t History::BytesUsed() const {
  std::size_t bytes = sizeof(*this) + steps_.size() * sizeof(HistoryStep);
  // Turns and playbacks lie wholly in their slots; a whole-cube step adds its heap block and the
  // packed bytes.
  for (const HistoryStep& s : steps_)
    if (const auto* whole = std::get_if<step::WholeCube>(&s))
      bytes += sizeof(step::WholeCube::Positions) + whole->positions->before.HeapBytes() +
               whole->positions->after.HeapBytes();
  return bytes;
}

step::Playback PlaybackOf(const std::vector<int>& moves) {
  step::Playback playback;
  for (const int move : moves)
    if (playback.count < kMaxMovesInList)
      playback.moves[playback.count++] = static_cast<std::int8_t>(move);
  return playback;
}

step::WholeCube WholeCubeOf(CubeChange change, const CubeModel::Position& before,
                            const CubeModel::Position& after) {
  return {change, std::make_unique<const step::WholeCube::Positions>(
                      step::WholeCube::Positions{PackedPosition(before), PackedPosition(after)})};
}

}  // namespace quivane
