#include "wholefile.h"

#include "savetarget.h"
#include "systemreason.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <utility>

namespace {

constexpr mode_t newFileMode = 0666; // less the user's umask
constexpr int namingAttempts = 100;

// Signals that end the program wait until the file is in place, then end it
// as they would have. Files written at once, on several threads, share one
// hold: the first puts it in place and the last takes it away.
class SignalsHeldBack
{
public:
    SignalsHeldBack()
    {
        const std::lock_guard lock(s_holding);
        if (s_holders++ > 0)
            return;
        struct sigaction holding
        {
        };
        holding.sa_handler = remember;
        holding.sa_flags = SA_RESTART;
        sigemptyset(&holding.sa_mask);
        for (std::size_t i = 0; i < Held.size(); ++i) {
            sigaction(Held[i], nullptr, &s_previous[i]);
            if (s_previous[i].sa_handler != SIG_IGN)
                sigaction(Held[i], &holding, nullptr);
        }
    }

    ~SignalsHeldBack()
    {
        const std::lock_guard lock(s_holding);
        if (--s_holders > 0)
            return;
        for (std::size_t i = 0; i < Held.size(); ++i)
            sigaction(Held[i], &s_previous[i], nullptr);
        if (const int signal = std::exchange(s_arrived, 0))
            raise(signal);
    }

    SignalsHeldBack(const SignalsHeldBack &) = delete;
    SignalsHeldBack &operator=(const SignalsHeldBack &) = delete;

private:
    static void remember(int signal) { s_arrived = signal; }

    static constexpr std::array Held{SIGTERM, SIGINT, SIGHUP};
    static inline volatile std::sig_atomic_t s_arrived = 0;
    static inline std::mutex s_holding;
    static inline int s_holders = 0;
    static inline std::array<struct sigaction, Held.size()> s_previous{};
};

// Short whatever the card's own name, so that a name of 255 bytes still
// has a temporary beside it.
QByteArray temporaryName(const QByteArray &folder)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + "/.tallowin-";
    for (int i = 0; i < 8; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

// The replaced file's group, where the user belongs to it; the system then
// keeps a set-group-ID bit, and drops it otherwise.
bool keepGroup(int fd, std::optional<gid_t> group)
{
    return !group || fchown(fd, uid_t(-1), *group) == 0 || errno == EPERM;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = write(fd, bytes.constData() + written, bytes.size() - written);
        if (step < 0 && errno != EINTR)
            return false;
        written += std::max<ssize_t>(step, 0);
    }
    return true;
}

// The new file while it is written: without a name where the file system
// allows (nothing is left behind even by SIGKILL), else under a temporary
// name. Gone again unless it takes the target's name. Failures leave errno.
class Draft
{
public:
    explicit Draft(QByteArray folder)
        : m_folder(std::move(folder))
    { }

    ~Draft()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_name.isEmpty())
            unlink(m_name.constData());
    }

    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;

    [[nodiscard]] int fd() const { return m_fd; }

    bool create()
    {
        m_fd = open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode);
        m_unnamed = m_fd >= 0;
        if (m_fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return m_fd >= 0;
        for (int attempt = 0; attempt < namingAttempts; ++attempt) {
            m_name = temporaryName(m_folder);
            m_fd = open(m_name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, newFileMode);
            if (m_fd >= 0)
                return true;
            if (errno != EEXIST)
                break;
        }
        m_name.clear();
        return false;
    }

    // In one step: where no file had the name, the file is linked there;
    // otherwise it is named beside it and renamed over it.
    bool takeName(const QByteArray &path)
    {
        if (m_unnamed) {
            if (linkTo(path))
                return true;
            if (errno != EEXIST || !nameUnnamed())
                return false;
        }
        if (rename(m_name.constData(), path.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    bool linkTo(const QByteArray &path) const
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        return linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
    }

    bool nameUnnamed()
    {
        for (int attempt = 0; attempt < namingAttempts; ++attempt) {
            const QByteArray name = temporaryName(m_folder);
            if (linkTo(name)) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray m_folder;
    QByteArray m_name; // while the file has a name that is not the target's
    int m_fd = -1;
    bool m_unnamed = false;
};

} // namespace

std::optional<QString> writeWhole(const SaveTarget &target, const QByteArray &bytes)
{
    const QByteArray folder = folderOf(target.path);
    const SignalsHeldBack heldBack;
    Draft draft(folder);
    const bool written = draft.create() && writeAll(draft.fd(), bytes) && keepGroup(draft.fd(), target.group)
        && (!target.mode || fchmod(draft.fd(), *target.mode) == 0) && fsync(draft.fd()) == 0
        && draft.takeName(target.path);
    if (!written)
        return systemReason(errno, folder);
    return std::nullopt;
}
