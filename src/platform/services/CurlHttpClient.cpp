/*
 * Carries each HTTP request from the owner thread to a libcurl thread and its answer back again.
 * Send stores the callback under a new id and passes the request to the Worker, whose loop
 * configures a libcurl handle, drives the transfer and stores the result in a finished list. Poll
 * takes that list on the owner thread and uses the id to find the callback, so a callback removed
 * by Cancel cannot run. The queues and the stop flag are shared under one mutex, while the
 * callback map stays with the owner thread.
 */
#include "platform/services/CurlHttpClient.h"

#include "platform/services/CurlLibrary_internal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace inkleap {

namespace {

// How long the worker sleeps when nothing happens, in milliseconds; new work and shutdown wake
// it at once, and libcurl shortens the wait whenever one of its own timers is due sooner.
constexpr int IDLE_WAIT_MS = 1000;

// Rounds to whole milliseconds but never to 0, which libcurl would read as its default connect
// timeout or as no total limit: 2.5 gives 2500, while 0.0004 rounds to 0 and is raised to 1.
long Milliseconds(double seconds) {
  assert(seconds > 0.0 && std::isfinite(seconds) && "an HTTP timeout must be a positive number of seconds");
  return std::max(1L, static_cast<long>(std::llround(seconds * 1000.0)));
}

// Called only inside an assert, so it has no caller when NDEBUG is defined.
[[maybe_unused]] bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // A header line arrives with its CR LF still attached, so the end is stripped of more characters
  // than the front.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// One request while the worker owns it.
struct Transfer {
  RequestId id = 0;
  // Must live as long as the transfer, because libcurl reads the body from this string without
  // copying it.
  HttpRequest request;
  HttpResponse response;
  CURL* easy = nullptr;
  // Like the easy handle, this is freed by Release and not by a destructor; libcurl uses the list
  // until the transfer ends.
  curl_slist* headerList = nullptr;
  // Tells End that OnBody caused the abort, which libcurl itself reports only as a write error.
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Called by libcurl on the worker thread, possibly many times per answer. A body of exactly
// 16777216 bytes is still accepted; the piece that would pass that size is not stored.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->response.body.size() + bytes > CurlHttpClient::MAX_BODY_BYTES) {
    transfer->bodyTooLarge = true;
    return 0;  // anything but `bytes` makes libcurl abort the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

// Receives one header line per call. The blank line that ends a block has no colon and is skipped.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new header block (after a "100 Continue", say): only the final one counts.
    transfer->response.headers.fields.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    transfer->response.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

}  // namespace

// Runs libcurl on its own thread. The owner thread hands it requests and aborts through queues
// under one mutex, which is never held while libcurl works, and reads finished answers back.
class CurlHttpClient::Worker {
 public:
  struct Finished {
    RequestId id;
    HttpResponse response;
  };

  // Without libcurl (`curl` null) every request fails at once.
  explicit Worker(const CurlLibrary* curl) : curl_(curl) {
    // Leaves multi_ null, which the other methods check to know that no thread is running.
    if (curl_ == nullptr) return;
    multi_ = curl_->multi_init();
    assert(multi_ && "curl_multi_init failed");
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    if (multi_ == nullptr) return;
    {
      std::lock_guard lock(mutex_);
      // The flag is set before the wakeup so that the woken loop sees it. Run drops its active
      // transfers before it returns, so after the join no easy handle is still attached when the
      // multi handle is cleaned up.
      stopping_ = true;
    }
    curl_->multi_wakeup(multi_);
    thread_.join();
    curl_->multi_cleanup(multi_);
  }

  void Start(RequestId id, HttpRequest request) {
    if (multi_ == nullptr) {
      // The failure goes through the finished list, so the callback runs in a later Poll and not
      // inside Send.
      Fail(id, "libcurl is not installed");
      return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
    }
    // A wakeup sent while the worker is not waiting makes its next multi_poll return at once, so
    // work queued between the swap and the wait is not delayed.
    curl_->multi_wakeup(multi_);
  }

  void Abort(RequestId id) {
    if (multi_ == nullptr) return;
    {
      std::lock_guard lock(mutex_);
      aborts_.push_back(id);
    }
    curl_->multi_wakeup(multi_);
  }

  std::vector<Finished> TakeFinished() {
    std::vector<Finished> taken;
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short and leaves an empty list for the worker to fill.
    taken.swap(finished_);
    return taken;
  }

 private:
  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> starting;
      std::vector<RequestId> aborting;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Both queues are emptied under the lock and handled after it is released, so Send and
        // Cancel do not wait for libcurl.
        starting.swap(incoming_);
        aborting.swap(aborts_);
      }
      // Starts go before aborts: a request sent and cancelled between two rounds must be in
      // active_ before Drop looks for it.
      for (std::unique_ptr<Transfer>& transfer : starting) Begin(std::move(transfer));
      for (RequestId id : aborting) Drop(id);

      int running = 0;
      curl_->multi_perform(multi_, &running);
      int queued = 0;
      while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // The message belongs to libcurl and becomes invalid once its handle is removed, so the
        // result is passed by value before End drops the transfer.
        End(*reinterpret_cast<Transfer*>(owner), message->data.result);
      }
      curl_->multi_poll(multi_, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
    while (!active_.empty()) Drop(active_.begin()->first);
  }

  // Takes ownership of the transfer and ends in one of two ways: it is stored in active_, or Fail
  // records an error for its id.
  void Begin(std::unique_ptr<Transfer> transfer) {
    const HttpRequest& request = transfer->request;
    CURL* easy = curl_->easy_init();
    if (!easy) {
      Fail(transfer->id, "could not create a transfer");
      return;
    }
    transfer->easy = easy;
    curl_->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // libcurl keeps this raw pointer, as it does for both callbacks. It stays valid because moving
    // the unique_ptr into active_ does not move the Transfer itself.
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Stops libcurl from using signals, which are unsuitable in a threaded program. easy_setopt is
    // variadic and converts nothing, so numeric options must be passed as long, hence the L
    // suffixes.
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeoutSeconds));
    curl_->easy_setopt(easy, CURLOPT_USERAGENT, "inkleap");
    curl_->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_->easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
#if LIBCURL_VERSION_NUM >= 0x075700
    // An abort during a name lookup must not wait for the resolver thread to finish.
    curl_->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif

    const bool sendsBody = request.method == HttpMethod::Put || request.method == HttpMethod::Post;
    // Without this libcurl would wait for a body that a HEAD answer never carries. GET needs no
    // option because it is the default.
    if (request.method == HttpMethod::Head) curl_->easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // Replaces only the method word; the POSTFIELDS options below make libcurl send the body.
    if (request.method == HttpMethod::Put) curl_->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) curl_->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
    if (request.method == HttpMethod::Post) curl_->easy_setopt(easy, CURLOPT_POST, 1L);
    if (sendsBody) {
      // The explicit size lets the body contain zero bytes; otherwise libcurl would measure it
      // with strlen.
      curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    for (const auto& [name, value] : request.headers.fields) {
      assert(!HasLineBreak(name) && !HasLineBreak(value) && "an HTTP header holds no line break");
      // slist_append copies the text, so the temporary string may die here.
      transfer->headerList = curl_->slist_append(transfer->headerList, (name + ": " + value).c_str());
    }
    if (sendsBody) {
      // No "Expect: 100-continue" round trip, and no made-up form content type.
      transfer->headerList = curl_->slist_append(transfer->headerList, "Expect:");
      if (!request.headers.Find("Content-Type")) {
        transfer->headerList = curl_->slist_append(transfer->headerList, "Content-Type:");
      }
    }
    curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
      const RequestId id = transfer->id;
      // The transfer never reached active_, so Drop would not find it and its handles must be
      // freed here.
      Release(*transfer);
      Fail(id, "could not start the transfer");
      return;
    }
    // Copied first because the next line moves the transfer away.
    const RequestId id = transfer->id;
    active_.emplace(id, std::move(transfer));
  }

  // Turns a completed transfer into a finished entry. A result other than CURLE_OK discards the
  // partial headers and body, so status stays 0 and only the error is set.
  void End(Transfer& transfer, CURLcode result) {
    HttpResponse response = std::move(transfer.response);
    if (result == CURLE_OK) {
      long status = 0;
      curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
    } else {
      response = HttpResponse{};
      if (transfer.bodyTooLarge) {
        response.error = "the answer is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
      } else {
        // libcurl may leave the error buffer empty, in which case the general text for the code is
        // used.
        response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_->easy_strerror(result);
      }
    }
    {
      std::lock_guard lock(mutex_);
      finished_.push_back({transfer.id, std::move(response)});
    }
    // Destroys the Transfer that the parameter refers to, so nothing may use it afterwards.
    Drop(transfer.id);
  }

  // Runs on the owner thread from Start and on the worker thread from Begin. Callers must not hold
  // mutex_, which is not recursive.
  void Fail(RequestId id, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(response)});
  }

  // Ends a request without an answer (an abort, shutdown, or after End has taken its answer).
  void Drop(RequestId id) {
    auto found = active_.find(id);
    // An abort can arrive after the request has ended or failed to start; then there is nothing
    // left to free.
    if (found == active_.end()) return;
    // The handle must leave the multi handle before it is cleaned up.
    curl_->multi_remove_handle(multi_, found->second->easy);
    Release(*found->second);
    active_.erase(found);
  }

  void Release(Transfer& transfer) const {
    curl_->easy_cleanup(transfer.easy);
    curl_->slist_free_all(transfer.headerList);
    transfer.easy = nullptr;
    transfer.headerList = nullptr;
  }

  const CurlLibrary* curl_;
  CURLM* multi_ = nullptr;
  // Guards incoming_, aborts_, finished_ and stopping_.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<RequestId> aborts_;
  std::vector<Finished> finished_;
  bool stopping_ = false;
  // Requests libcurl is working on; touched by the worker thread only.
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> active_;
  std::thread thread_;
};

CurlHttpClient::CurlHttpClient() : ownerThread_(std::this_thread::get_id()) {}

CurlHttpClient::~CurlHttpClient() = default;

RequestId CurlHttpClient::Send(HttpRequest request, Callback done) {
  assert(std::this_thread::get_id() == ownerThread_ && "CurlHttpClient is used from the thread that made it");
  assert(!request.url.empty() && "an HTTP request needs a url");
  assert(done && "an HTTP request needs a callback");
  const RequestId id = nextId_++;
  // Stored before the worker sees the request, so every finished id has a callback unless it was
  // cancelled.
  callbacks_.emplace(id, std::move(done));
  // libcurl and its TLS libraries start with the first request, not with the game: most sessions
  // send none, and starting them takes memory and time before the first frame.
  if (!worker_) worker_ = std::make_unique<Worker>(Curl());
  worker_->Start(id, std::move(request));
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  assert(std::this_thread::get_id() == ownerThread_ && "CurlHttpClient is used from the thread that made it");
  // Erasing the callback is what guarantees silence, even if the answer is already waiting in the
  // finished list; the abort only stops the network work.
  if (callbacks_.erase(id) > 0 && worker_) worker_->Abort(id);
}

void CurlHttpClient::Poll() {
  assert(std::this_thread::get_id() == ownerThread_ && "CurlHttpClient is used from the thread that made it");
  if (!worker_) return;
  for (Worker::Finished& finished : worker_->TakeFinished()) {
    auto found = callbacks_.find(finished.id);
    if (found == callbacks_.end()) continue;  // cancelled after it finished
    // Moved out and erased before the call, because the callback may itself call Send or Cancel
    // and change the map.
    Callback done = std::move(found->second);
    callbacks_.erase(found);
    done(finished.response);
  }
}

}  // namespace inkleap
