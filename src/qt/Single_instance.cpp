/*
 * Keeps one running instance per folder, using a lock file and a local socket that share a
 * folder-derived name. Claim takes the lock and listens for requests to come to the front. If
 * another process holds the lock, Claim sends that process a raise request and returns false.
 */
#include "qt/Single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

QString RuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

const char RaiseRequest[] = "raise\n";
constexpr int ConnectTimeoutMs = 1000;

}

QString SingleInstance::NameForFolder(const QString& folder)
{
    // canonicalFilePath is empty for a folder that does not exist; the cleaned absolute path is
    // used then. The first 16 hex digits of the hash keep the socket name short.
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("Kestrovale.morvane-") + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(const QString& name)
    : socketPath_(RuntimeFolder() + QLatin1Char('/') + name), lock_(socketPath_ + QStringLiteral(".lock"))
{
    // A lock is never old enough to be taken over: only a dead holder's lock is (QLockFile checks its process).
    lock_.setStaleLockTime(0);
}

bool SingleInstance::Claim()
{
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    // Any lock error other than another holder lets this process run unguarded.
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    // An owner that does not answer within a second still makes Claim return false.
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        socket.write(RaiseRequest);
        socket.waitForBytesWritten(ConnectTimeoutMs);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::Listen()
{
    // A socket left by a process that died holds the name; the lock says it is ours now.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_))
        return;
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // Any chunk containing a newline calls raise_, if one is set.
                if (socket->readAll().contains('\n') && raise_)
                    raise_();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}
