#include "core/render/textures/animationdescription.h"

#include "core/anim/keyframedanimation.h"
#include "core/anim/timelinereader.h"
#include "core/foundation/assets/asset.h"
#include "core/foundation/binaryreader.h"
#include "core/foundation/files/file.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"

#include <algorithm>
#include <array>

namespace TF50 {
namespace {

/// Far beyond any image, yet small enough that sums of coordinates cannot overflow.
constexpr int32_t kCoordinateLimit = 1 << 24;

/// As the first value of a frame's transform, it says that the frame has none.
constexpr float kNoTransform = -10000000.0f;

using TransformValues = std::array<float, 6>;

bool ReadsOldScripts()
{
    return GetSettingBool("animreadoldscript");
}

TPoint MakePoint(int32_t x, int32_t y)
{
    return {std::clamp(x, -kCoordinateLimit, kCoordinateLimit),
            std::clamp(y, -kCoordinateLimit, kCoordinateLimit)};
}

std::optional<TMat3> MakeTransform(const TransformValues& values)
{
    const auto [a, b, c, d, e, f] = values;
    if (a == kNoTransform) {
        return std::nullopt;
    }
    return TMat3(a, b, 0.0f, c, d, 0.0f, e, f, 1.0f);
}

void AddTimeline(TAnimatedTextureData& data, const std::shared_ptr<TKeyFramedAnimation>& timeline)
{
    data.timelines[timeline->GetName()] = timeline;
}

void AddDefaultTimeline(TAnimatedTextureData& data)
{
    AddTimeline(data, CreateDefaultTimeline(static_cast<int>(data.frames.size())));
}

// The XML form.

TPoint ReadPoint(const TiXmlElement& element, const char* x, const char* y)
{
    return MakePoint(TString(element.Attribute(x)).ToInt(), TString(element.Attribute(y)).ToInt());
}

std::optional<TMat3> ParseTransform(const TString& text)
{
    TransformValues values = {kNoTransform};
    int position = 0;
    for (float& value : values) {
        value = text.ToFloat(position);
        while (text.CharAt(position) == ' ') {
            ++position;
        }
        position = text.FindFirstOf(" ", position);
        if (position == TString::kNotFound) {
            break;
        }
    }
    return MakeTransform(values);
}

/// A frame that gives no registration point or no transform keeps that of the frame before.
TAnimatedTextureFrame ReadFrame(const TiXmlElement& element, const TAnimatedTextureFrame& previous)
{
    TAnimatedTextureFrame frame;
    frame.name = element.Attribute("name");
    const TPoint size = ReadPoint(element, "w", "h");
    frame.rect = TRect::FromSize(ReadPoint(element, "x", "y"), size.x, size.y);
    frame.registration =
        element.Attribute("regx") ? ReadPoint(element, "regx", "regy") : previous.registration;

    const char* transform = element.Attribute("xform");
    frame.transform = transform ? ParseTransform(transform) : previous.transform;
    if (const TString alpha = element.Attribute("alpha"); !alpha.IsEmpty()) {
        frame.alpha = alpha.ToFloat();
    }
    for (const TiXmlElement* anchor : ChildElements(&element, "anchor")) {
        frame.anchors.push_back({anchor->Attribute("name"), ReadPoint(*anchor, "x", "y")});
    }
    return frame;
}

std::vector<TAnimatedTextureFrame> ReadFrames(const TiXmlElement& frameList)
{
    const TAnimatedTextureFrame blank;
    std::vector<TAnimatedTextureFrame> frames;
    for (const TiXmlElement* element : ChildElements(&frameList, "frame")) {
        frames.push_back(ReadFrame(*element, frames.empty() ? blank : frames.back()));
    }
    return frames;
}

void ReadImage(const TiXmlElement& image, TAnimatedTextureData& data)
{
    if (image.Attribute("regx")) {
        data.registration = ReadPoint(image, "regx", "regy");
    }
    data.imageSize = ReadPoint(image, "w", "h");
    data.imageName = image.Attribute("name");
    data.maskName = image.Attribute("mask");
}

void ReadPlayback(const TiXmlElement& root, TAnimatedTextureData& data)
{
    for (const TiXmlElement* timeline : ChildElements(&root, "timeline")) {
        AddTimeline(data, ReadTimeline(*timeline));
    }
    if (data.timelines.empty()) {
        AddDefaultTimeline(data);
    }
    if (const TiXmlElement* script = root.FirstChildElement("script"); script && ReadsOldScripts()) {
        const TString attribute = script->Attribute("luascript");
        data.script = attribute.IsEmpty() ? TString(script->GetText()) : attribute;
    }
}

std::optional<TAnimatedTextureData> ReadXml(const TString& fileName, const TString& assetName)
{
    const auto fail = [&assetName](const char* message) {
        Log(message, assetName);
        return std::nullopt;
    };

    TiXmlDocument document;
    if (!document.LoadFile(fileName)) {
        return fail("Animation %s does not contain a sequence node");
    }
    const TiXmlElement& root = *document.RootElement();
    const TiXmlElement* image = root.FirstChildElement("img");
    if (!image) {
        return fail("Animation %s does not contain an img node");
    }
    const TiXmlElement* frameList = root.FirstChildElement("framelist");
    if (!frameList) {
        return fail("Animation %s does not contain a framelist node");
    }

    TAnimatedTextureData data;
    data.frames = ReadFrames(*frameList);
    if (data.frames.empty()) {
        return fail("Animation %s does not contain any frames!");
    }
    data.name = root.Attribute("name");
    data.source = root.Attribute("source");
    ReadImage(*image, data);
    ReadPlayback(root, data);
    return data;
}

/// Reads the binary form: the chunks "ANIM", "IMGN" and "FRMS", and then perhaps "SCRP".
class OldFormatReader {
public:
    explicit OldFormatReader(std::span<const uint8_t> bytes) : m_reader(bytes) {}

    std::optional<TAnimatedTextureData> Read()
    {
        TAnimatedTextureData data;
        if (!ReadHeader(data) || !ReadImage(data) || !ReadFrames(data)) {
            return std::nullopt;
        }
        if (m_reader.Remaining() >= kTagSize && ReadTag("SCRP")) {
            data.script = ReadString();
        } else {
            AddDefaultTimeline(data);
        }
        return m_reader.Ok() ? std::optional(std::move(data)) : std::nullopt;
    }

private:
    static constexpr size_t kTagSize = 4;
    static constexpr int32_t kVersionWithImageExtras = 1;
    static constexpr int32_t kFirstVersionWithAlpha = 2;

    bool ReadTag(std::string_view tag) { return m_reader.ReadText(kTagSize) == tag; }
    int32_t ReadCount() { return std::max(m_reader.Read<int32_t>(), 0); }

    TString ReadString()
    {
        const std::string_view text = m_reader.ReadText(static_cast<size_t>(ReadCount()));
        return text.substr(0, text.find('\0'));
    }

    TPoint ReadPoint()
    {
        const auto x = m_reader.Read<int32_t>();
        const auto y = m_reader.Read<int32_t>();
        return MakePoint(x, y);
    }

    bool ReadHeader(TAnimatedTextureData& data)
    {
        if (!ReadTag("ANIM")) {
            return false;
        }
        m_reader.Skip(sizeof(int32_t));
        m_version = m_reader.Read<int32_t>();
        data.name = ReadString();
        data.source = ReadString();
        return true;
    }

    bool ReadImage(TAnimatedTextureData& data)
    {
        if (!ReadTag("IMGN")) {
            return false;
        }
        data.registration = ReadPoint();
        data.imageSize = ReadPoint();
        if (m_version == kVersionWithImageExtras) {
            m_reader.Skip(4 * sizeof(float));
        }
        data.imageName = ReadString();
        data.maskName = ReadString();
        return true;
    }

    bool ReadFrames(TAnimatedTextureData& data)
    {
        if (!ReadTag("FRMS")) {
            return false;
        }
        for (int32_t left = ReadCount(); left > 0 && m_reader.Ok(); --left) {
            data.frames.push_back(ReadFrame());
        }
        return m_reader.Ok();
    }

    TAnimatedTextureFrame ReadFrame()
    {
        TAnimatedTextureFrame frame;
        frame.registration = ReadPoint();
        const TPoint position = ReadPoint();
        const TPoint size = ReadPoint();
        frame.rect = TRect::FromSize(position, size.x, size.y);
        if (m_version >= kFirstVersionWithAlpha) {
            frame.alpha = m_reader.Read<float>();
        }

        TransformValues values;
        std::ranges::generate(values, [this] { return m_reader.Read<float>(); });
        frame.transform = MakeTransform(values);

        frame.name = ReadString();
        for (int32_t left = ReadCount(); left > 0 && m_reader.Ok(); --left) {
            const TPoint anchor = ReadPoint();
            frame.anchors.push_back({ReadString(), anchor});
        }
        return frame;
    }

    TBinaryReader m_reader;
    int32_t m_version = 0;
};

std::optional<TAnimatedTextureData> ReadOldFormat(const TString& fileName, const TString& assetName)
{
    const auto bytes = ReadFileBytes(fileName);
    auto data = bytes ? OldFormatReader(*bytes).Read() : std::nullopt;
    if (!data) {
        Log("Animation %s is damaged", assetName);
    }
    return data;
}

TString FindDescriptionFile(const TString& name)
{
    if (FileExists(name)) {
        return name;
    }
    if (FileExists(name + ".xml")) {
        return name + ".xml";
    }
    return ReadsOldScripts() && FileExists(name + ".anm") ? name + ".anm" : TString();
}

} // namespace

std::optional<TAnimatedTextureData> ReadDescription(const TString& assetName)
{
    const TString fileName = FindDescriptionFile(StripAssetOptions(assetName));
    const TString lowerCase = fileName.ToLower();
    if (lowerCase.Contains(".xml")) {
        return ReadXml(fileName, assetName);
    }
    if (lowerCase.Contains(".anm") && ReadsOldScripts()) {
        return ReadOldFormat(fileName, assetName);
    }
    return std::nullopt;
}

} // namespace TF50
