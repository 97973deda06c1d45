/*
 * Wraps OpenSSL's hashing, random bytes and constant-time comparison, turning binary results into
 * lowercase hex through one helper and throwing when hashing or the random source fails.
 */
#include "Crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace server {

namespace {

std::string Hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    // High half first: the byte 0x3f becomes "3f".
    out[2 * i] = kDigits[data[i] >> 4];
    out[2 * i + 1] = kDigits[data[i] & 0xf];
  }
  return out;
}

}  // namespace

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed in OpenSSL");
  return Hex(digest, size);
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  // Without this check a failure would pass on a buffer that is not random.
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
    throw std::runtime_error("the system's secure random source failed");
  return Hex(buffer.data(), buffer.size());
}

bool SameSecret(std::string_view a, std::string_view b) {
  // Hashing first makes the lengths equal, so the length does not leak either.
  const std::string ha = Sha256Hex(a);
  const std::string hb = Sha256Hex(b);
  // Both are 64 hex digits, so ha.size() covers hb in full.
  return CRYPTO_memcmp(ha.data(), hb.data(), ha.size()) == 0;
}

}  // namespace server
