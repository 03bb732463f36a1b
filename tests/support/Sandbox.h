#pragma once

#include "platform/Types.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

/// The base of every test that meets files, settings or prompts. The program folder (with fresh copies of the
/// data files), the profiles and the trash lie in a temporary folder, and the prompts follow a script.
class CSandboxTest : public testing::Test {
protected:
    CSandboxTest();
    ~CSandboxTest() override;

    /// A path in the folder for the test's own files; the empty name gives that folder.
    Path PathOf(const Path& name = {}) const;
    /// Writes a file there, with the folders that lead to it.
    Path Write(const Path& name, ByteSpan bytes) const;

private:
    QTemporaryDir m_root;

protected:
    CScriptedPrompter m_prompter;
};

/// The program folder that the build has filled.
Path BuiltProgramFolder();
/// Copies a plug-in of tests/toolkit/plugins into the sandbox's program folder, where every CImageFunc that
/// is made afterwards finds it. "jpeg" decodes just as the built-in codec does.
Path InstallPlugin(const std::string& name);

Bytes BytesOf(std::string_view text);
/// From hex text; spaces are ignored.
Bytes FromHex(const char* hex);
Bytes Joined(std::initializer_list<ByteSpan> pieces);
/// Fails the test when the file cannot be read.
Bytes ContentsOf(const Path& path);
/// The lines of a code page 932 file, which must all end in CR LF.
QStringList LinesOf(const Path& path);

/// While it lives, no file can grow beyond `limit` bytes, as on a disk that is full. It holds for root too.
class CFullDisk {
public:
    explicit CFullDisk(std::size_t limit = 0);
    ~CFullDisk();
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

private:
    std::size_t m_previousLimit;
};

/// While it lives, every lock on a file or folder is refused, as on a network file system without its lock
/// service.
class CRefusedLocks {
public:
    CRefusedLocks();
    ~CRefusedLocks();
    CRefusedLocks(const CRefusedLocks&) = delete;
    CRefusedLocks& operator=(const CRefusedLocks&) = delete;
};

/// While it lives, a test that runs as root is bound by file permissions like any other user.
class COrdinaryUser {
public:
    COrdinaryUser();
    ~COrdinaryUser();
    COrdinaryUser(const COrdinaryUser&) = delete;
    COrdinaryUser& operator=(const COrdinaryUser&) = delete;
};

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
