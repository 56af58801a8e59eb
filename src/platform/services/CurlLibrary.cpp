/*
 * Loads libcurl with dlopen and fills a table of function pointers that the HTTP client calls
 * through. Curl runs Open once and remembers its result; Open returns the table only after the
 * library was found, each listed symbol was resolved and the global start succeeded.
 */
#include <dlfcn.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/services/CurlLibrary_internal.h"

namespace inkleap {

namespace {

// The soname of libcurl 7 and 8 alike.
constexpr const char* LIBRARY = "libcurl.so.4";

// Function is deduced from the table's field, so the untyped address from dlsym takes that field's
// signature without a check; the declarations must match libcurl's.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const CurlLibrary* Open() {
  // Static because callers keep the returned pointer after Open ends.
  static CurlLibrary curl{};
  void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    DebugLog(std::string("http: cannot open ") + LIBRARY + ": " + (why ? why : "not found"));
    return nullptr;
  }
  // Stops at the first missing symbol, which may leave the table partly filled; it is then not
  // handed out.
  const bool found = Find(library, "curl_global_init", curl.global_init) && Find(library, "curl_easy_init", curl.easy_init) &&
                     Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                     Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                     Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                     Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                     Find(library, "curl_multi_init", curl.multi_init) &&
                     Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                     Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                     Find(library, "curl_multi_perform", curl.multi_perform) &&
                     Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                     Find(library, "curl_multi_poll", curl.multi_poll) &&
                     Find(library, "curl_multi_wakeup", curl.multi_wakeup) &&
                     Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                     Find(library, "curl_slist_append", curl.slist_append) &&
                     Find(library, "curl_slist_free_all", curl.slist_free_all);
  if (!found) {
    DebugLog(std::string("http: ") + LIBRARY + " lacks a call the client needs (libcurl 7.68 or later)");
    return nullptr;
  }
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    DebugLog("http: libcurl could not start");
    return nullptr;
  }
  return &curl;  // kept open: libcurl cannot be unloaded safely once started
}

}  // namespace

const CurlLibrary* Curl() {
  // A null result is remembered too, so a failed load is not tried again while the process runs.
  static const CurlLibrary* const library = Open();
  return library;
}

}  // namespace inkleap
