#include "framework/tweening/animator.h"

#include "core/foundation/numeric.h"
#include "core/script/luatable.h"
#include "core/script/script.h"
#include "framework/tweening/animatedentity.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Core::Tweening {

using namespace TF50;
using Channel = AnimationChannel;

/// A command written in a script. It is dropped when it falls due while the window script is running.
class Animator::LuaAction : public Animator::Action {
public:
    explicit LuaAction(TLuaFunction function) : m_function(std::move(function)) {}

    void Run(Animator&) override { RunScriptCallback(m_function); }

private:
    TLuaFunction m_function;
};

namespace {

class CallbackAction : public Animator::Action {
public:
    explicit CallbackAction(Animator::Callback callback) : m_callback(std::move(callback)) {}

    void Run(Animator&) override { m_callback(); }

private:
    Animator::Callback m_callback;
};

std::unique_ptr<Animator::Action> MakeAction(Animator::Callback callback)
{
    return callback ? std::make_unique<CallbackAction>(std::move(callback)) : nullptr;
}

TVec2 ReadPoint(const TLuaTable& table)
{
    return {table.GetFloat("x"), table.GetFloat("y")};
}

TMat3 ReadPositionMatrix(const TLuaTable& table)
{
    return TMat3::Translation(ReadPoint(table)) *
           TMat3::Scaling(table.GetFloat("scaleX", 1.0f), table.GetFloat("scaleY", 1.0f)) *
           TMat3::Rotation(ToRadians(table.GetFloat("rotation")));
}

TVec2 PositionAt(const AnimatorTimeline& timeline, int frame)
{
    return {timeline.ValueAt(frame, Channel::X), timeline.ValueAt(frame, Channel::Y)};
}

} // namespace

Animator::Animator(const TLuaTable& table, std::unique_ptr<AnimatedObject> entity, int multiplier)
    : m_timeline(table, table.GetFloat("keyframeMultiplier", static_cast<float>(multiplier))),
      m_positionMatrix(ReadPositionMatrix(table.GetTableOrEmpty("positionMatrix"))),
      m_repeatCount(table.GetInt("repeatCount", 1)), m_autoPlay(table.GetBool("autoPlay")),
      m_autoRewind(table.GetBool("autoRewind")), m_orientToPath(table.GetBool("orientToPath")),
      m_transformPointInPixels(table.GetBool("transformPointInPixels"))
{
    if (const auto point = table.GetTable("transformationPoint")) {
        m_transformationPoint = ReadPoint(*point);
    }
    LoadCommands(table.GetTableOrEmpty("commands"), multiplier);
    SetEntity(std::move(entity));
}

Animator::Animator(const TLuaTable& table, DisplayObject& object, int multiplier)
    : Animator(table, std::make_unique<AnimatedEntity>(object), multiplier)
{
}

Animator::Animator(AnimatorTimeline timeline, std::unique_ptr<AnimatedObject> entity)
    : m_timeline(std::move(timeline))
{
    SetEntity(std::move(entity));
}

Animator::Animator(AnimatorTimeline timeline, DisplayObject& object)
    : Animator(std::move(timeline), std::make_unique<AnimatedEntity>(object))
{
}

Animator::~Animator() = default;

void Animator::LoadCommands(const TLuaTable& commands, int multiplier)
{
    for (const auto& [key, value] : commands.Pairs()) {
        const int frame = Truncate(static_cast<double>(key.ToInt()) * multiplier);
        if (key.IsNumber() && value.IsFunction() && frame >= 0 && frame < m_timeline.GetLength()) {
            SetCommand(std::make_unique<LuaAction>(value.ToFunction()), frame);
        }
    }
}

void Animator::Update()
{
    if (m_playing) {
        NextFrame();
    }
}

void Animator::PlayFromStart()
{
    m_playing = true;
    m_playCount = 0;
    Rewind();
}

void Animator::Stop()
{
    m_playing = false;
    m_playCount = 0;
    const int lastFrame = m_timeline.GetLength() - 1;
    if (m_autoRewind) {
        Rewind();
    } else if (m_currentFrame != lastFrame) {
        GotoFrame(lastFrame);
    }
}

void Animator::StopAndRewind()
{
    m_playing = false;
    m_playCount = 0;
    Rewind();
}

void Animator::Rewind()
{
    GotoFrame(0);
}

void Animator::NextFrame()
{
    if (m_currentFrame < m_timeline.GetLength() - 1) {
        GotoFrame(m_currentFrame + 1);
    } else {
        ReachEnd();
    }
}

void Animator::ReachEnd()
{
    if (m_repeatCount == kRepeatForever || ++m_playCount < static_cast<unsigned>(m_repeatCount)) {
        Rewind();
        return;
    }
    const std::weak_ptr<void> lifetime = m_lifetime;
    if (const auto action = m_finishAction) {
        action->Run(*this);
    }
    if (!lifetime.expired()) {
        Stop();
    }
}

void Animator::GotoFrame(int frame, bool runCommand)
{
    if (!m_entity && frame == m_currentFrame) {
        return;
    }
    m_currentFrame = std::clamp(frame, 0, m_timeline.GetLength() - 1);
    if (m_entity) {
        ShowFrame(m_currentFrame);
    }
    if (const auto found = m_commands.find(m_currentFrame); runCommand && found != m_commands.end()) {
        const auto command = found->second;
        command->Run(*this);
    }
}

void Animator::GotoLabel(const TString& label)
{
    if (const AnimatorKeyframe* keyframe = m_timeline.FindLabel(label)) {
        GotoFrame(keyframe->GetIndex());
    }
}

void Animator::ShowFrame(int frame)
{
    const AnimatorKeyframe& keyframe = *m_timeline.PreviousKeyframe(frame, Channel::All);
    if (keyframe.IsBlank()) {
        m_entity->SetVisible(false);
        return;
    }
    m_entity->SetAlpha(m_timeline.ValueAt(frame, Channel::Alpha) * m_base.alpha);
    m_entity->SetMatrix(MatrixAt(frame));
    if (const auto color = m_timeline.ColorAt(frame)) {
        m_entity->SetColor(*color);
    }
    if (const auto rect = m_timeline.SourceRectAt(frame)) {
        m_entity->SetSourceRect(*rect);
    }
    m_entity->SetBlendMode(keyframe.GetBlendMode());
    m_entity->SetVisible(true);
}

TMat3 Animator::MatrixAt(int frame) const
{
    const float scaleX = m_timeline.ValueAt(frame, Channel::ScaleX) * m_base.scale.x;
    const float scaleY = m_timeline.ValueAt(frame, Channel::ScaleY) * m_base.scale.y;
    const TVec2 skew = SkewDegreesAt(frame) + m_base.skewDegrees;

    TMat3 matrix;
    matrix[0][0] = std::cos(ToRadians(skew.y)) * scaleX;
    matrix[0][1] = std::sin(ToRadians(skew.y)) * scaleX;
    matrix[1][0] = -std::sin(ToRadians(skew.x)) * scaleY;
    matrix[1][1] = std::cos(ToRadians(skew.x)) * scaleY;

    // It is the pivot, not the entity's origin, that follows the keyed path.
    const TVec2 position = m_positionMatrix.Transform(PositionAt(m_timeline, frame)) + m_base.translation;
    matrix.SetTranslation(position - matrix.Transform(m_base.pivot));
    return matrix;
}

TVec2 Animator::SkewDegreesAt(int frame) const
{
    if (!m_orientToPath) {
        return {m_timeline.ValueAt(frame, Channel::SkewX), m_timeline.ValueAt(frame, Channel::SkewY)};
    }
    const TVec2 step = PositionAt(m_timeline, frame + 1) - PositionAt(m_timeline, frame);
    const float heading = ToDegrees(std::atan2(step.y, step.x));
    return {heading, heading};
}

DisplayObject* Animator::GetDisplayObject() const
{
    return m_entity ? m_entity->GetDisplayObject() : nullptr;
}

void Animator::SetEntity(std::unique_ptr<AnimatedObject> entity)
{
    if (entity) {
        m_entity = std::move(entity);
        RebindEntity();
    }
}

void Animator::RebindEntity()
{
    if (!m_entity) {
        return;
    }
    ReadBaseTransform();
    if (m_autoPlay) {
        PlayFromStart();
    }
}

void Animator::ReadBaseTransform()
{
    const TMat3 matrix = m_entity->GetMatrix();
    m_base.scale = {matrix.GetScaleX(), matrix.GetScaleY()};
    m_base.skewDegrees = {ToDegrees(std::atan2(-matrix[1][0], matrix[1][1])),
                          ToDegrees(std::atan2(matrix[0][1], matrix[0][0]))};
    m_base.alpha = m_entity->GetAlpha();

    m_base.pivot = {};
    if (const auto& point = m_transformationPoint) {
        const TRect bounds = m_entity->GetLocalBounds();
        const TVec2 unit =
            m_transformPointInPixels ? TVec2{1.0f, 1.0f} : ToVec2({bounds.Width(), bounds.Height()});
        m_base.pivot = ToVec2(bounds.TopLeft()) + TVec2{point->x * unit.x, point->y * unit.y};
    }
    m_base.translation = matrix.Transform(m_base.pivot);
}

TVec2 Animator::GetTransformationPoint() const
{
    return m_transformationPoint.value_or(TVec2());
}

void Animator::SetFinishAction(std::unique_ptr<Action> action)
{
    m_finishAction = std::move(action);
}

void Animator::OnFinish(Callback callback)
{
    SetFinishAction(MakeAction(std::move(callback)));
}

void Animator::SetCommand(std::unique_ptr<Action> action, int frame)
{
    if (action) {
        m_commands[frame] = std::move(action);
    } else {
        m_commands.erase(frame);
    }
}

void Animator::OnFrame(int frame, Callback callback)
{
    SetCommand(MakeAction(std::move(callback)), frame);
}

} // namespace ZKT::Core::Tweening
