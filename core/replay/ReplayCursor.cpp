/*
 * Lays frame fields out back to back through FrameCodec; vectors and quaternions go through
 * writeFloat, so each component advances the position by itself.
 */
#include "core/replay/ReplayCursor.h"

#include "core/replay/FrameCodec.h"

namespace tv {

void ReplayCursor::writeByte(std::int8_t b) {
    FrameCodec::writeByte(b, buffer_, position_);
    // Moves only after the codec call returns, so a throw there skips it.
    position_ += 1;
}

void ReplayCursor::writeFloat(float f) {
    FrameCodec::writeFloat(f, buffer_, position_);
    position_ += FrameCodec::FLOAT_BYTES;
}

void ReplayCursor::writeQuaternion(const Quaternion& q) {
    writeFloat(q.x);
    writeFloat(q.y);
    writeFloat(q.z);
    writeFloat(q.w);
}

void ReplayCursor::writeVec3(const Vec3& v) {
    writeFloat(v.x);
    writeFloat(v.y);
    writeFloat(v.z);
}

void ReplayCursor::writeBoolean(bool b) {
    FrameCodec::writeBoolean(b, buffer_, position_);
    position_ += 1;
}

}  // namespace tv
