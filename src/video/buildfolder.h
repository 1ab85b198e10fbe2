#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The folder a build keeps its frames and list in: made in the user's own folder in the system's
// temporary folder and nowhere else (see PrivateFolder), and marked as in use by a lock file
// inside it for as long as the build runs, so that a later run tells the folder of a build that
// was killed from the folder of one that still runs, in this instance of the program or in
// another.
class BuildFolder
{
public:
    // Makes the folder in the user's folder in `parent`. When that fails, isValid() is false and
    // errorString() says why, naming `parent`.
    explicit BuildFolder(const QString &parent = systemTemporaryFolder());
    // Removes the folder with the files the build made in it.
    ~BuildFolder();
    BuildFolder(const BuildFolder &) = delete;
    BuildFolder &operator=(const BuildFolder &) = delete;

    bool isValid() const { return lock != nullptr; }
    QString errorString() const { return error; }
    QString path() const;
    QString filePath(const QString &name) const;

    // Names the partial output that the build writes outside the folder, so that a later run
    // removes it with the folder if this one is killed. Returns false when it cannot be recorded.
    bool recordOutput(const QString &partialOutputPath);

    // The temporary folder the user chose: TMPDIR on Unix, or /tmp when it is not set; what
    // Windows names (TMP, TEMP). Unlike QDir::tempPath(), it is the named folder even when that
    // does not exist, so that frames never go anywhere else.
    static QString systemTemporaryFolder();

    // Removes the folders that builds which no longer run left in the user's folders in `parent`
    // (killed, or crashed), with the partial outputs they name, for at most `budgetMs`: the rest
    // waits for the next start. The folders of builds that run are never touched. Returns how
    // many were removed. Called on the main thread at start-up: under Wine, a process whose
    // build thread had listed a temporary folder holding another build's folder did not exit.
    static int removeLeftovers(
        const QString &parent = systemTemporaryFolder(), int budgetMs = leftoversBudgetMs);
    static constexpr int leftoversBudgetMs = 200;

private:
    QString error;
    QString folder;
    std::unique_ptr<QLockFile> lock;
};
