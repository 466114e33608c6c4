#include "platform/host/InstanceSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Platform::Host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOpen = "open";
constexpr const char* kShow = "show";

// FNV-1a: a short, stable name for a folder's path, not a secret.
std::string NameFor(const fs::path& folder) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : folder.string()) hash = (hash ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.socket", static_cast<unsigned long long>(hash));
  return name;
}

// A folder of this user's that nobody else can enter.
bool IsPrivateFolder(const fs::path& folder) {
  struct stat info {};
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
         (info.st_mode & 077) == 0;
}

bool MakePrivateFolder(const fs::path& folder, std::string& error) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot make " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!IsPrivateFolder(folder)) {
    error = folder.string() + " is not a folder of this user's closed to others";
    return false;
  }
  return true;
}

}  // namespace

std::string InstanceRequest::Encode() const {
  std::string message = file.empty() ? kShow : kOpen;
  message += '\0';
  if (!file.empty()) {
    message += file.string();
    message += '\0';
  }
  return message;
}

std::optional<InstanceRequest> InstanceRequest::Decode(const std::string& message) {
  const auto end = message.find('\0');
  if (end == std::string::npos) return std::nullopt;
  const std::string kind = message.substr(0, end);
  const std::string rest = message.substr(end + 1);
  if (kind == kShow && rest.empty()) return InstanceRequest{};
  if (kind != kOpen || rest.size() < 2 || rest.back() != '\0') return std::nullopt;
  const std::string path = rest.substr(0, rest.size() - 1);
  // One absolute path: the running app's own folder is not the later start's.
  if (path.find('\0') != std::string::npos || path.front() != '/') return std::nullopt;
  return InstanceRequest{fs::path(path)};
}

fs::path InstanceSocket::For(const fs::path& dataFolder, std::string& error) {
  std::error_code ignored;
  const fs::path folder = fs::weakly_canonical(fs::absolute(dataFolder), ignored);
  const std::string name = NameFor(folder);
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/' && IsPrivateFolder(runtime)) {
    const fs::path ours = fs::path(runtime) / "loomwing-mods";
    std::string problem;
    if (MakePrivateFolder(ours, problem)) return ours / name;
  }
  // The data folder is the user's own; the socket gets its owner-only rights from the folder
  // made for it there.
  const fs::path ours = folder / "instance";
  if (!MakePrivateFolder(ours, error)) return {};
  return ours / name;
}

bool InstanceSocket::Address(const fs::path& path, void* address, socklen_t& length, int& folderFd,
                             std::string& error) {
  auto* un = static_cast<sockaddr_un*>(address);
  std::memset(un, 0, sizeof *un);
  un->sun_family = AF_UNIX;
  std::string reach = path.string();
  folderFd = -1;
  if (reach.size() >= sizeof un->sun_path) {
    folderFd = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
      error = "cannot open " + path.parent_path().string() + ": " + std::strerror(errno);
      return false;
    }
    reach = "/proc/self/fd/" + std::to_string(folderFd) + "/" + path.filename().string();
  }
  if (reach.size() >= sizeof un->sun_path) {
    error = "the socket's name is too long: " + path.string();
    return false;
  }
  std::memcpy(un->sun_path, reach.c_str(), reach.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + reach.size() + 1);
  return true;
}

bool InstanceSocket::PeerIs(int fd, uid_t uid) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == uid;
}

}  // namespace Platform::Host
