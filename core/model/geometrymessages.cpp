#include "core/model/geometrymessages.h"

#include "core/model/proto/mat.pb.h"
#include "core/model/proto/mesh.pb.h"
#include "core/render/effects/valuemap.h"

namespace TF50 {
namespace {

constexpr ValueMap<PrimitiveType, TfProtoBuf::PrimitiveType, 6> kPrimitiveTypes{{
    {PrimitiveType::TriangleFan, TfProtoBuf::TRIANGLE_FAN},
    {PrimitiveType::TriangleList, TfProtoBuf::TRIANGLE_LIST},
    {PrimitiveType::TriangleStrip, TfProtoBuf::TRIANGLE_STRIP},
    {PrimitiveType::LineList, TfProtoBuf::LINE_LIST},
    {PrimitiveType::LineStrip, TfProtoBuf::LINE_STRIP},
    {PrimitiveType::PointList, TfProtoBuf::POINT_LIST},
}};

void ReadRow(const TfProtoBuf::Vec4& message, float* row)
{
    std::ranges::copy(std::array{message.x(), message.y(), message.z(), message.w()}, row);
}

void WriteRow(const float* row, TfProtoBuf::Vec4& message)
{
    Vec4ToProto({row[0], row[1], row[2], row[3]}, message);
}

} // namespace

TVec2 ProtoToVec2(const TfProtoBuf::Vec2& message)
{
    return {message.x(), message.y()};
}

TVec3 ProtoToVec3(const TfProtoBuf::Vec3& message)
{
    return {message.x(), message.y(), message.z()};
}

TVec4 ProtoToVec4(const TfProtoBuf::Vec4& message)
{
    return {message.x(), message.y(), message.z(), message.w()};
}

TMat4 ProtoToMat4(const TfProtoBuf::Mat4& message)
{
    TMat4 matrix;
    ReadRow(message.row1(), matrix[0]);
    ReadRow(message.row2(), matrix[1]);
    ReadRow(message.row3(), matrix[2]);
    ReadRow(message.row4(), matrix[3]);
    return matrix;
}

PrimitiveType ProtoToPrimitiveType(TfProtoBuf::PrimitiveType value)
{
    return kPrimitiveTypes.ToEngine(value);
}

void Vec2ToProto(const TVec2& vector, TfProtoBuf::Vec2& message)
{
    message.set_x(vector.x);
    message.set_y(vector.y);
}

void Vec3ToProto(const TVec3& vector, TfProtoBuf::Vec3& message)
{
    message.set_x(vector.x);
    message.set_y(vector.y);
    message.set_z(vector.z);
}

void Vec4ToProto(const TVec4& vector, TfProtoBuf::Vec4& message)
{
    message.set_x(vector.x);
    message.set_y(vector.y);
    message.set_z(vector.z);
    message.set_w(vector.w);
}

void Mat4ToProto(const TMat4& matrix, TfProtoBuf::Mat4& message)
{
    WriteRow(matrix[0], *message.mutable_row1());
    WriteRow(matrix[1], *message.mutable_row2());
    WriteRow(matrix[2], *message.mutable_row3());
    WriteRow(matrix[3], *message.mutable_row4());
}

TfProtoBuf::PrimitiveType PrimitiveTypeToProto(PrimitiveType type)
{
    return kPrimitiveTypes.ToMessage(type);
}

} // namespace TF50
