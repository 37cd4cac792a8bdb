#include "core/render/effects/colormessages.h"

#include "core/model/proto/material.pb.h"

namespace TF50 {

TColor32 ProtoToColor32(const TfProtoBuf::Color& message)
{
    return TColor32(message.argb());
}

TColor ProtoToColor(const TfProtoBuf::Color& message)
{
    return ProtoToColor32(message).ToColor();
}

TMaterial MaterialFromProto(const TfProtoBuf::Material& message)
{
    return {
        .diffuse = ProtoToColor(message.diffuse()),
        .ambient = ProtoToColor(message.ambient()),
        .specular = ProtoToColor(message.specular()),
        .emissive = ProtoToColor(message.emissive()),
        .power = message.power(),
    };
}

void Color32ToProto(TColor32 color, TfProtoBuf::Color& message)
{
    message.set_argb(color.value);
}

void ColorToProto(const TColor& color, TfProtoBuf::Color& message)
{
    Color32ToProto(TColor32(color), message);
}

void MaterialToProto(const TMaterial& material, TfProtoBuf::Material& message)
{
    ColorToProto(material.diffuse, *message.mutable_diffuse());
    ColorToProto(material.ambient, *message.mutable_ambient());
    ColorToProto(material.specular, *message.mutable_specular());
    ColorToProto(material.emissive, *message.mutable_emissive());
    message.set_power(material.power);
}

} // namespace TF50
