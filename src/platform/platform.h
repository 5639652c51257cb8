// Everything that a plug-in's logic needs of the system it runs on.
#pragma once

#include <chrono>

#include "platform/code_pages.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/nkf_library.h"

namespace tidewire {

class Clock {
 public:
  virtual std::chrono::local_seconds Now() = 0;

 protected:
  ~Clock() = default;
};

class MessageQueue {
 public:
  // Dispatches the messages waiting for this thread. The host may call back in before it returns,
  // or unwind past it. Runs nest only a few deep: a deeper one leaves the messages waiting.
  virtual void Run() = 0;

 protected:
  ~MessageQueue() = default;
};

// Cheap to copy. The services outlive everything that uses them.
struct Platform {
  Clock& clock;
  CodePages& code_pages;
  FileSystem& files;
  HttpClient& http;
  MessageQueue& messages;
  NkfLibrary& nkf;
};

}  // namespace tidewire
