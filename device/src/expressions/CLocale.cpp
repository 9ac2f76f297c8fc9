/*
 * Keeps one "C" locale for the process in a function-local static, created on the first call to
 * cLocale and freed at exit if creation succeeded.
 */
#include "CLocale.h"

namespace Tavo::TextExpressions {

namespace {

struct CLocaleHolder {
    locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    CLocaleHolder() = default;
    CLocaleHolder(const CLocaleHolder&) = delete;
    CLocaleHolder& operator=(const CLocaleHolder&) = delete;
    ~CLocaleHolder() {
        if (locale) {
            freelocale(locale);
        }
    }
};

} // namespace

locale_t cLocale() {
    static const CLocaleHolder holder;
    return holder.locale;
}

} // namespace Tavo::TextExpressions
