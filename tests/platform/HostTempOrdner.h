#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pym::test {

class HostTempOrdner {
 public:
  HostTempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "ss-host-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
    pfad_ = muster;
  }
  ~HostTempOrdner() {
    std::error_code egal;
    std::filesystem::remove_all(pfad_, egal);
  }
  HostTempOrdner(const HostTempOrdner&) = delete;
  HostTempOrdner& operator=(const HostTempOrdner&) = delete;

  const std::filesystem::path& pfad() const { return pfad_; }

  // Writes `inhalt` to the relative path, creating the folders on the way.
  std::filesystem::path datei(const std::string& relativ, const std::string& inhalt = "") const {
    const std::filesystem::path p = pfad_ / relativ;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
  }
  std::filesystem::path ordner(const std::string& relativ) const {
    const std::filesystem::path p = pfad_ / relativ;
    std::filesystem::create_directories(p);
    return p;
  }

 private:
  std::filesystem::path pfad_;
};

}  // namespace pym::test
