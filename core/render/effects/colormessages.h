#pragma once

#include "core/render/lighting.h"

namespace TfProtoBuf {
class Color;
class Material;
} // namespace TfProtoBuf

/// Colours and materials to and from the messages of model files. What a message leaves out reads as 0.
namespace TF50 {

TColor32 ProtoToColor32(const TfProtoBuf::Color& message);
TColor ProtoToColor(const TfProtoBuf::Color& message);
TMaterial MaterialFromProto(const TfProtoBuf::Material& message);

void Color32ToProto(TColor32 color, TfProtoBuf::Color& message);
void ColorToProto(const TColor& color, TfProtoBuf::Color& message);
void MaterialToProto(const TMaterial& material, TfProtoBuf::Material& message);

} // namespace TF50
