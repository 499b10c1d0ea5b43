#include "app/frame/calc/locale_check.h"

namespace fyrel::frame {

bool CheckLocale(const platform::NumberSeparators& s)
{
    if (s.decimal == s.thousand) {
        return false;
    }
    if (s.monetaryDecimal.isEmpty() && s.monetaryThousand.isEmpty()) {
        return true;
    }
    return s.monetaryDecimal != s.monetaryThousand && s.monetaryDecimal == s.decimal
           && s.monetaryThousand == s.thousand;
}

} // namespace fyrel::frame
