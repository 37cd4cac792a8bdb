#include "core/foundation/files/file.h"

#include "core/foundation/files/filedata.h"
#include "core/foundation/files/filelocator.h"

#include <algorithm>

namespace TF50 {

namespace {

template <typename Container>
std::optional<Container> ReadWholeFile(const TString& name)
{
    TFile file;
    if (!file.Open(name)) {
        return std::nullopt;
    }
    Container content(file.GetSize(), 0);
    if (file.Read(content.data(), content.size()) != content.size()) {
        return std::nullopt;
    }
    return content;
}

bool WriteWholeFile(const TString& name, const void* data, size_t size)
{
    TFile file;
    return file.Open(name, FileMode::Write) && file.Write(data, size) == size && file.Close();
}

} // namespace

TFile::TFile() = default;
TFile::~TFile() = default;
TFile::TFile(TFile&&) noexcept = default;
TFile& TFile::operator=(TFile&&) noexcept = default;

bool TFile::Open(const TString& name, FileMode mode)
{
    Close();
    TFileLocator& locator = TFileLocator::Instance();
    if (mode == FileMode::Read) {
        if (const auto location = locator.Find(name)) {
            m_data = TFileData::OpenForReading(*location);
        }
    } else if (const auto location = locator.PrepareWrite(name)) {
        m_data = TFileData::OpenForWriting(*location);
        if (m_data) {
            locator.NoteWritten(name, *location);
        }
    }
    return IsOpen();
}

bool TFile::Close()
{
    const bool complete = !m_data || m_data->Flush();
    m_data.reset();
    m_position = 0;
    return complete;
}

bool TFile::IsOpen() const
{
    return m_data != nullptr;
}

size_t TFile::Read(void* buffer, size_t count)
{
    if (IsEof()) {
        return 0;
    }
    const size_t wanted = std::min(count, GetSize() - m_position);
    const size_t moved = m_data->Read(m_position, {static_cast<uint8_t*>(buffer), wanted});
    m_position += moved;
    return moved;
}

size_t TFile::Write(const void* data, size_t count)
{
    const size_t moved = m_data ? m_data->Write(m_position, {static_cast<const uint8_t*>(data), count}) : 0;
    m_position += moved;
    return moved;
}

bool TFile::Seek(int64_t offset, SeekOrigin origin)
{
    const auto size = static_cast<int64_t>(GetSize());
    int64_t base = 0;
    if (origin == SeekOrigin::Current) {
        base = static_cast<int64_t>(Tell());
    } else if (origin == SeekOrigin::End) {
        base = size;
    }
    if (offset < -base || offset > size - base) {
        return false;
    }
    m_position = static_cast<size_t>(base + offset);
    return true;
}

size_t TFile::Tell() const
{
    return m_data ? m_position : 0;
}

size_t TFile::GetSize() const
{
    return m_data ? m_data->GetSize() : 0;
}

bool TFile::IsEof() const
{
    return m_position >= GetSize();
}

std::unique_ptr<TFile> OpenFile(const TString& name, FileMode mode)
{
    auto file = std::make_unique<TFile>();
    return file->Open(name, mode) ? std::move(file) : nullptr;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const TString& name)
{
    return ReadWholeFile<std::vector<uint8_t>>(name);
}

std::optional<std::string> ReadFileText(const TString& name)
{
    return ReadWholeFile<std::string>(name);
}

bool WriteFileBytes(const TString& name, std::span<const uint8_t> bytes)
{
    return WriteWholeFile(name, bytes.data(), bytes.size());
}

bool WriteFileText(const TString& name, std::string_view text)
{
    return WriteWholeFile(name, text.data(), text.size());
}

} // namespace TF50
