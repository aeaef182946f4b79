#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

// One running program per program folder (two folders are two machines): the first start holds a
// lock file in the runtime folder and listens on a local socket of the same name; a later start
// finds the lock held, asks the first over the socket to bring its window forward and ends.
class SingleInstance {
public:
    // The lock's and the socket's name for a program folder: the same for every path that leads
    // to the folder (links resolved), another for every other folder.
    static QString NameForFolder(const QString& folder);

    // name: the lock file's and the socket's name in the user's runtime folder.
    explicit SingleInstance(const QString& name);

    // True when this process runs as the program: it got the lock, or no lock can be made there
    // (the program then runs without the protection). False when another process holds the lock;
    // that process has been asked to raise its window (when it listens already).
    bool Claim();
    // What the first process does when a later start asks for its window.
    void SetRaiseHandler(std::function<void()> raise) { raise_ = std::move(raise); }

private:
    void Listen();

    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
};
