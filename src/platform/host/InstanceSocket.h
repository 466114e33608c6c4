#pragma once
// Desktop. Where the app's one instance on a data folder takes the requests of later starts: a
// local socket in a folder only its user can enter, $XDG_RUNTIME_DIR/loomwing-mods/ (checked to
// be the user's own and closed to others), else the data folder itself; named for the data
// folder, so each data folder has its own. Both ends check that the other is the same user
// (SO_PEERCRED): the folder's permissions are not the only guard.
//
// A request is one message: "open", NUL, an absolute path, NUL (an add-on file to open); or
// "show", NUL (bring the window forward). The answer is "ok\n".
#include <sys/socket.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Host {

struct InstanceRequest {
  std::filesystem::path file;  // empty: only bring the window forward

  std::string Encode() const;
  static std::optional<InstanceRequest> Decode(const std::string& message);
};

class InstanceSocket {
 public:
  static constexpr const char* kLockName = "instance.lock";
  static constexpr std::size_t kLongestMessage = 8192;

  // The socket of the instance on `dataFolder`, and the folder it is in (made, owner-only, if
  // need be); empty with `error` when there is none to be had.
  static std::filesystem::path For(const std::filesystem::path& dataFolder, std::string& error);
  // A socket address for `path`; a path too long for one is reached through the folder's open
  // descriptor (/proc/self/fd/N/name), which `folderFd` then holds (close it after use).
  static bool Address(const std::filesystem::path& path, void* address, socklen_t& length, int& folderFd,
                      std::string& error);
  // Whether the peer of the connected socket `fd` runs as `uid`.
  static bool PeerIs(int fd, uid_t uid);
};

}  // namespace Platform::Host
