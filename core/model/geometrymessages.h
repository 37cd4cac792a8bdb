#pragma once

#include "core/foundation/mat4.h"
#include "core/platform/drawstate.h"

namespace TfProtoBuf {
class Mat4;
class Vec2;
class Vec3;
class Vec4;
enum PrimitiveType : int;
} // namespace TfProtoBuf

/// Vectors, matrices and primitive types to and from the messages of model files. What a message leaves out
/// reads as 0, so an absent matrix is all zeros.
namespace TF50 {

TVec2 ProtoToVec2(const TfProtoBuf::Vec2& message);
TVec3 ProtoToVec3(const TfProtoBuf::Vec3& message);
TVec4 ProtoToVec4(const TfProtoBuf::Vec4& message);
TMat4 ProtoToMat4(const TfProtoBuf::Mat4& message);
PrimitiveType ProtoToPrimitiveType(TfProtoBuf::PrimitiveType value);

void Vec2ToProto(const TVec2& vector, TfProtoBuf::Vec2& message);
void Vec3ToProto(const TVec3& vector, TfProtoBuf::Vec3& message);
void Vec4ToProto(const TVec4& vector, TfProtoBuf::Vec4& message);
void Mat4ToProto(const TMat4& matrix, TfProtoBuf::Mat4& message);
TfProtoBuf::PrimitiveType PrimitiveTypeToProto(PrimitiveType type);

} // namespace TF50
