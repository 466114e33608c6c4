#include "support/StoredZip.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace Testing {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void WriteStoredZip(const std::filesystem::path& archive, const std::map<std::string, std::string>& files) {
  std::string local, central;
  for (const auto& [name, bytes] : files) {
    const std::uint32_t offset = static_cast<std::uint32_t>(local.size());
    const std::uint32_t crc = Crc32(bytes);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const auto nameSize = static_cast<std::uint32_t>(name.size());
    Put(local, 0x04034b50, 4);
    Put(local, 20, 2);      // version needed
    Put(local, 0x0800, 2);  // names are UTF-8
    Put(local, 0, 2);       // stored
    Put(local, 0, 4);       // time and date
    Put(local, crc, 4);
    Put(local, size, 4);
    Put(local, size, 4);
    Put(local, nameSize, 2);
    Put(local, 0, 2);
    local += name + bytes;
    Put(central, 0x02014b50, 4);
    Put(central, 20, 2);  // made by
    Put(central, 20, 2);
    Put(central, 0x0800, 2);
    Put(central, 0, 2);
    Put(central, 0, 4);
    Put(central, crc, 4);
    Put(central, size, 4);
    Put(central, size, 4);
    Put(central, nameSize, 2);
    Put(central, 0, 2);  // extra
    Put(central, 0, 2);  // comment
    Put(central, 0, 2);  // disk
    Put(central, 0, 2);  // internal attributes
    Put(central, 0, 4);  // external attributes
    Put(central, offset, 4);
    central += name;
  }
  std::string end;
  Put(end, 0x06054b50, 4);
  Put(end, 0, 4);
  Put(end, static_cast<std::uint32_t>(files.size()), 2);
  Put(end, static_cast<std::uint32_t>(files.size()), 2);
  Put(end, static_cast<std::uint32_t>(central.size()), 4);
  Put(end, static_cast<std::uint32_t>(local.size()), 4);
  Put(end, 0, 2);
  std::ofstream(archive, std::ios::binary) << local << central << end;
}

}  // namespace Testing
