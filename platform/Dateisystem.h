#pragma once
// The file system as the archive scan needs it: the regular files of one folder (names as the
// listing returns their bytes), and the reading of one line of a text file. Reading never blocks on
// something that is not a regular file and never takes more than a bounded amount of a file.
#include <chrono>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pym {

class Dateisystem {
 public:
  virtual ~Dateisystem() = default;
  // What a listing calls with each name: a reference to the caller's callable, not a copy, so that
  // handing one over allocates nothing and each name costs one indirect call. It refers to the
  // callable it was made from and so must not outlive it: it is meant as a parameter only.
  class JeDatei {
   public:
    template <class F>
      requires std::invocable<F&, std::string_view> && (!std::same_as<std::remove_cvref_t<F>, JeDatei>)
    JeDatei(F&& f)  // a lambda is handed over as it is written
        : ziel_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          aufruf_([](void* z, std::string_view name) { (*static_cast<std::remove_reference_t<F>*>(z))(name); }) {}
    void operator()(std::string_view name) const { aufruf_(ziel_, name); }

   private:
    void* ziel_;
    void (*aufruf_)(void*, std::string_view);
  };
  // Hands the name of each regular, not hidden file of the folder to `je`, in listing order. The
  // view is valid only during the call (it points into the listing's own buffer), so a caller copies
  // only the names it keeps and the others cost no copy. A folder that does not exist (or is not a
  // folder) gives none.
  virtual void regulaereDateien(const std::string& ordner, JeDatei je) = 0;
  struct Lesegrenze {
    std::size_t zeile;                // bytes of the line handed back at most
    std::size_t suche;                // bytes of the file read at most to find the line
    std::chrono::milliseconds dauer;  // time spent reading at most
  };
  // Line `nummer` (from 1) of the file, without its line end, at most `grenze.zeile` bytes of it;
  // none when the file has fewer lines. A file that cannot be opened or read raises a run-time
  // failure, and so does one whose line is not found within the bounds of the search (the rest of
  // the file is left unread: it might still hold the line).
  virtual std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                           const Lesegrenze& grenze) = 0;
};

}  // namespace pym
