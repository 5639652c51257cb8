// What all code that calls Windows needs: owners for handles, errors as exceptions, and wide text.
#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace tidewire {

template <auto Close>
struct CloseWith {
  void operator()(auto handle) const noexcept { Close(handle); }
};

// Owns a handle of the given type, whose null value is "none".
template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, CloseWith<Close>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;

// Lets an owner take what a function gives through an out parameter: Function(Receive(owner)).
template <class Owner>
class Receive {
 public:
  explicit Receive(Owner& owner) : m_Owner(owner) {}
  Receive(const Receive&) = delete;
  Receive& operator=(const Receive&) = delete;
  ~Receive() { m_Owner.reset(m_Received); }

  operator typename Owner::pointer *() { return &m_Received; }

 private:
  Owner& m_Owner;
  typename Owner::pointer m_Received = nullptr;
};

// Takes the result of CreateFile, which has a "none" of its own.
inline UniqueHandle OwnFile(HANDLE file) {
  return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A failure that Windows reported. Like every what() in the project, its text is UTF-8.
class WindowsError : public std::runtime_error {
 public:
  WindowsError(HRESULT status, std::string_view action);

  HRESULT Status() const { return m_Status; }

 private:
  HRESULT m_Status;
};

void ThrowIfFailed(HRESULT status, std::string_view action);
[[noreturn]] void ThrowLastError(std::string_view action);

// wchar_t and char16_t are both UTF-16 here, but distinct types.
inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

// The DLL or program that this code is linked into, and the full path of its file.
HMODULE ThisModule();
std::wstring ThisModulePath();

// Keeps it loaded until the process ends, whoever frees it.
void PinThisModule();

// An export of a DLL, or null.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
  // By way of void(*)(), the one function type that casts to any other without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace tidewire
