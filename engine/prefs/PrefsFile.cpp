#include "engine/prefs/PrefsFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A save file is a few kilobytes; anything this large is not one of ours.
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;

std::string errnoText(int e) { return std::strerror(e); }

// Closes the descriptor when it goes out of scope.
// A file opened for writing in `folder` that nobody else can name.
int openProbe(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        std::string path = (folder / "prefs.probe.XXXXXX").string();
        fd = ::mkstemp(path.data());
        if (fd >= 0) ::unlink(path.c_str());
    }
    return fd;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close itself went through.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes renames inside the folder durable.
void syncFolder(const fs::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

PrefsFile::PrefsFile(fs::path folder, Log& log, Notice notice)
    : folder_(std::move(folder)),
      path_(folder_ / "prefs.txt"),
      backupPath_(folder_ / "prefs.backup.txt"),
      tempPath_(folder_ / "prefs.txt.tmp"),
      log_(log),
      notice_(std::move(notice)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_)) {
        trouble("Save folder " + folder_.string() + " cannot be created (" +
                (ec ? ec.message() : std::string("not a folder")) + "); progress will not be saved this run");
        return;
    }
    // Try the folder the way a save will use it, so a read-only folder shows now, not later.
    // The probe is a file with no name where the file system allows it, else one of its own:
    // another copy of the game saving into this folder must never see its temporary file
    // truncated, and a crash right here must leave nothing behind.
    Fd probe(openProbe(folder_));
    if (probe.get() < 0) {
        trouble("Save folder " + folder_.string() + " cannot be written (" + errnoText(errno) +
                "); progress will not be saved this run");
        return;
    }
    probe.close();
    // Taken now, before the save is read, and held for the whole run: a copy that saved only
    // later would write over whatever the other copy saved since this one loaded.
    if (!lockFolder()) {
        heldByAnother_ = true;
        trouble("Another copy of the game is saving into " + folder_.string() +
                "; progress will not be saved this run");
        return;
    }
    canSave_ = true;
}

PrefsFile::~PrefsFile() {
    if (lockFd_ >= 0) ::close(lockFd_);  // lets go of the folder's lock
}

void PrefsFile::trouble(const std::string& line) {
    if (!notice_) {
        log_.Write(line);
        return;
    }
    log_.Keep(line);
    notice_(line);
}

bool PrefsFile::lockFolder() {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return true;
    }
    const int e = errno;
    if (fd >= 0) ::close(fd);
    // A folder that takes no locks at all: save without one, as before.
    return !(fd >= 0 && e == EWOULDBLOCK);
}

PrefsFile::Read PrefsFile::read(const fs::path& file, PrefValues& out, std::string& fault,
                                std::vector<std::string>& damaged) const {
    // Looked at before it is opened: opening a pipe or a device to read could wait for ever.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
        fault = "it cannot be read: " + errnoText(errno);
        return Read::Damaged;
    }
    if (!S_ISREG(st.st_mode)) {
        fault = "it is not a regular file";
        return Read::Damaged;
    }
    // Should it have become a pipe since, the open still does not wait for a writer.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
        fault = "it cannot be read: " + errnoText(errno);
        return Read::Damaged;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fault = "it is not a regular file";
        return Read::Damaged;
    }
    if (st.st_size > kMaxFileBytes) {
        fault = "it is too large to be a save file (" + std::to_string(st.st_size) + " bytes)";
        return Read::Damaged;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fault = "it cannot be read: " + errnoText(errno);
            return Read::Damaged;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return ParsePrefsText(text, out, fault, &damaged) ? Read::Good : Read::Damaged;
}

fs::path PrefsFile::setAside(const fs::path& file) {
    const std::string stem = file.stem().string(), ext = file.extension().string();
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = folder_ / (stem + ".damaged-" + std::to_string(n) + ext);
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        // link() fails rather than replace an existing name, so no earlier damaged file is lost.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            ::unlink(file.c_str());
            syncFolder(folder_);
            return aside;
        }
        if (errno == EEXIST) continue;
        // Folders without hard links: a plain rename to the name just found free.
        if (::rename(file.c_str(), aside.c_str()) == 0) {
            syncFolder(folder_);
            return aside;
        }
        return {};
    }
    return {};
}

void PrefsFile::Load(PreferenceStore& store) {
    PrefValues values;
    std::string fault;
    std::vector<std::string> damaged;
    // Entries of the file loaded that could not be used; the rest of it is good.
    const auto damagedEntries = [&damaged] {
        std::string text = "damaged entries (";
        for (std::size_t i = 0; i < damaged.size(); ++i) text += (i ? "; " : "") + damaged[i];
        return text + "); their defaults are used";
    };
    const Read main = read(path_, values, fault, damaged);
    if (main == Read::Good) {
        store.Replace(std::move(values));
        if (!damaged.empty()) trouble("Save file " + path_.string() + " has " + damagedEntries());
        return;
    }

    // A damaged file goes aside so that no save turns it over; saving over the only copy
    // would lose it, so a file that cannot go aside stops this run's saves. In a folder
    // another copy holds, it stays for that copy to deal with.
    const auto putAside = [this](const fs::path& file) -> std::string {
        if (heldByAnother_) return "; left in place for the other copy";
        const fs::path aside = setAside(file);
        if (!aside.empty()) return "; set aside as " + aside.string();
        canSave_ = false;
        return "; it could not be set aside, so progress will not be saved this run";
    };
    std::string line;
    if (main == Read::Damaged) line = "Save file " + path_.string() + " is damaged (" + fault + ")" + putAside(path_);

    std::string backupFault;
    const Read backup = read(backupPath_, values, backupFault, damaged);
    if (backup == Read::Good) {
        store.Replace(std::move(values));
        line += (line.empty() ? "Save file " + path_.string() + " is missing" : std::string()) +
                "; loaded the backup " + backupPath_.string();
        if (!damaged.empty()) line += ", which has " + damagedEntries();
    } else if (backup == Read::Damaged) {
        line += (line.empty() ? "Save file " + path_.string() + " is missing" : std::string()) + "; the backup " +
                backupPath_.string() + " is damaged (" + backupFault + ")";
        line += putAside(backupPath_) + "; starting from defaults";
    } else if (!line.empty()) {
        line += "; no backup; starting from defaults";
    }
    if (line.empty()) return;  // nothing for a new player
    // A missing file whose backup loaded lost nothing; a damaged one the player should hear of.
    if (main == Read::Damaged || backup == Read::Damaged || !damaged.empty())
        trouble(line);
    else
        log_.Write(line);
}

void PrefsFile::saveFault(const std::string& what) {
    // Once per run of failures, not once per frame.
    if (!saveFaultLogged_) trouble("Progress could not be saved: " + what);
    saveFaultLogged_ = true;
}

bool PrefsFile::Save(const PreferenceStore& store) {
    if (!canSave_) return false;
    const std::string text = FormatPrefsText(store.entries());
    {
        Fd out(::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.get() < 0) {
            saveFault("cannot create " + tempPath_.string() + " (" + errnoText(errno) + ")");
            return false;
        }
        if (!writeAll(out.get(), text) || ::fsync(out.get()) != 0 || !out.close()) {
            const int e = errno;
            ::unlink(tempPath_.c_str());
            saveFault("cannot write " + tempPath_.string() + " (" + errnoText(e) + ")");
            return false;
        }
    }
    // The current file becomes the backup. Between the two renames only the backup holds
    // the latest complete save, and Load falls back to it.
    if (::rename(path_.c_str(), backupPath_.c_str()) != 0 && errno != ENOENT) {
        const int e = errno;
        // Go on: the new save is complete and replaces the old one in one step; only the
        // backup stays older than it should.
        if (!backupFaultLogged_)
            log_.Write("The previous save " + path_.string() + " could not be kept as the backup " +
                       backupPath_.string() + " (" + errnoText(e) + "); the new save replaces it");
        backupFaultLogged_ = true;
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        const int e = errno;
        ::unlink(tempPath_.c_str());
        saveFault("cannot rename " + tempPath_.string() + " to " + path_.string() + " (" + errnoText(e) + ")");
        return false;
    }
    syncFolder(folder_);
    saveFaultLogged_ = false;
    return true;
}

fs::path DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "restaurant";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "restaurant";
    return "save";
}

}  // namespace engine
