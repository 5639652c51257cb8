// The COM class tw_<module name>. It converts types and faults, and leaves every decision to
// CListing. A template, because each plug-in's interface is a type of its own.
#pragma once

#include "core/listing.h"
#include "platform/win32/automation.h"
#include "platform/win32/per_thread.h"
#include "platform/win32/win32_platform.h"
#include "plugin/dual_object.h"

namespace tidewire {

inline PerThread<re> g_built_in_texts;

template <class Interface>
class ListingObject final : public DualObject<Interface> {
 public:
  explicit ListingObject(const ModuleInfo& module)
      : DualObject<Interface>(module), m_Listing(MakeListing(module.profile(), Win32Platform())) {}

  STDMETHODIMP InitInstance(BSTR useragent, BSTR proxy, LONG con_tout, LONG recv_tout,
                            LONG send_tout, VARIANT_BOOL* result) override {
    return Answer(result, [&] {
      return m_Listing.InitInstance(FromBstr(useragent), FromBstr(proxy), con_tout, recv_tout,
                                    send_tout);
    });
  }

  STDMETHODIMP ExitInstance() override {
    return Call([&] { m_Listing.ExitInstance(); });
  }

  STDMETHODIMP Get_SourceName(BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_SourceName(); });
  }

  STDMETHODIMP Get_CategoryNum(short* result) override {
    return Answer(result, [&] { return m_Listing.Get_CategoryNum(); });
  }

  STDMETHODIMP Get_CategoryName(short category, BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_CategoryName(category); });
  }

  STDMETHODIMP Get_CategoryNames(SAFEARRAY** result) override {
    return Answer(result, [&] { return ToSafeArray(m_Listing.Get_CategoryNames(), 0); });
  }

  STDMETHODIMP Make_NewsList(short category, VARIANT_BOOL* result) override {
    return Answer(result, [&] { return m_Listing.Make_NewsList(category); });
  }

  STDMETHODIMP Get_NewsNum(short category, LONG* result) override {
    return Answer(result, [&] { return m_Listing.Get_NewsNum(category); });
  }

  STDMETHODIMP Get_NewsList(short category, SAFEARRAY** result) override {
    return Answer(result, [&] { return ToSafeArray(m_Listing.Get_NewsList(category), 1); });
  }

  STDMETHODIMP Get_Contents(short category, LONG idx, BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_Contents(category, idx); });
  }

  STDMETHODIMP Get_URL(short category, LONG idx, BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_URL(category, idx); });
  }

  STDMETHODIMP Get_Title(short category, LONG idx, BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_Title(category, idx); });
  }

  STDMETHODIMP Get_Date(short category, LONG idx, BSTR* result) override {
    return Answer(result, [&] { return m_Listing.Get_Date(category, idx); });
  }

  STDMETHODIMP Get_Option(SAFEARRAY** result) override {
    return Answer(result, [] { return ToSafeArray(CListing::Get_Option(), 0); });
  }

 private:
  static CListing MakeListing(const SiteProfile& profile, const Platform& platform) {
    return {profile, platform, g_built_in_texts.Get(profile.stored_text, platform.code_pages)};
  }

  // A result as COM has it, owned by the host from here on.
  static VARIANT_BOOL HandOver(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
  static short HandOver(std::int16_t value) { return value; }
  static LONG HandOver(std::int32_t value) { return value; }
  static BSTR HandOver(const std::u16string& text) { return ToBstr(text).release(); }
  static SAFEARRAY* HandOver(UniqueSafeArray array) { return array.release(); }

  HRESULT Call(const auto& operation) noexcept {
    const auto self = this->KeepAlive();
    return AtBoundary(this->m_Module, operation);
  }

  template <class Result>
  HRESULT Answer(Result* result, const auto& operation) noexcept {
    return Call([&] {
      if (!result) throw WindowsError(E_POINTER, "No place for the result");
      *result = {};  // what a failing call leaves
      *result = HandOver(operation());
    });
  }

  CListing m_Listing;
};

}  // namespace tidewire
