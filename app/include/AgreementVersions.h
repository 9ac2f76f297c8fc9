#pragma once

// Versions of the privacy policy and the licence agreement; the interface asks the user to
// accept them whenever the ones the user last accepted differ.
namespace AgreementVersions {

inline constexpr char privacyPolicy[] = "9f197b2d-195f-43d4-969b-9b255686690e";
inline constexpr char eula[] = "4fa2cd6f-191a-454f-9ed9-08a9f5233cf4";

} // namespace AgreementVersions
