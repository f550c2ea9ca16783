/*
 * Holds the rating prompt's texts in each supported language and picks the set for a language
 * code. Locales builds the table once, and For searches it from the top, falling back to the
 * British English entry when no code matches. AppRating::Display takes the entry, replaces the
 * "%@" marks in title and message with the app's name and puts the three remaining texts on the
 * buttons as they are. The table is never changed after it is built, so the references handed out
 * stay valid while the program runs.
 */
#include "client/rating/AppRatingLanguage.h"

namespace Quorvela {

// The table is a local static, built on the first call and kept until the program ends. Since
// C++11 the language guarantees that this happens once even if several threads call at the same
// time. Callers get a reference to the shared table, not a copy.
const std::vector<AppRatingLanguage::Locale>& AppRatingLanguage::Locales() {
    // Each entry lists the language code, title, message and then the labels for refusing, for
    // later and for rating, in that order. All of them are plain strings, so swapped texts would
    // compile and end up on the wrong button. Neighbouring literals without a comma join into one
    // string, which is how the long messages are split; a comma lost between two fields would
    // merge them and shift the rest. "%@" belongs only in title and message, where it may appear
    // more than once; in a button label it would be shown literally.
    static const std::vector<Locale> locales = {
        {"ar-QA", "قيّم %@",
         "إذا كنت تستمتع باستخدام %@، هل تمانع في تخصيص لحظة لتقييمه؟ لن يستغرق ذلك أكثر من دقيقة. شكرًا "
         "لدعمك!",
         "لا، شكرًا", "ذكّرني لاحقًا", "قيّمه الآن"},
        {"es-CL", "Valora %@",
         "Si t'agrada fer servir %@, et faria res dedicar un moment a valorar-lo? No trigaràs més d'un "
         "minut. Gràcies pel teu suport!",
         "No, gràcies", "Recorda-m'ho més tard", "Valora-ho ara"},
        {"cs-CZ", "Ohodnoťte %@",
         "Pokud vás %@ baví, mohli byste ho na chvíli ohodnotit? Nezabere to víc než minutu. Děkujeme za "
         "podporu!",
         "Ne, děkuji", "Připomenout později", "Ohodnotit nyní"},
        {"da-DK", "Bedøm %@",
         "Hvis du kan lide at bruge %@, vil du så tage et øjeblik til at bedømme det? Det tager højst et "
         "minut. Tak for din støtte!",
         "Nej tak", "Mind mig om det senere", "Bedøm nu"},
        {"de-DE", "Bewerte %@",
         "Wenn dir %@ gefällt, würdest du dir einen Moment Zeit nehmen, es zu bewerten? Es dauert nicht "
         "länger als eine Minute. Danke für deine Unterstützung!",
         "Nein, danke", "Später erinnern", "Jetzt bewerten"},
        {"gr-GR", "Βαθμολογήστε το %@",
         "Αν σας αρέσει το %@, θα θέλατε να αφιερώσετε λίγο χρόνο για να το βαθμολογήσετε; Δεν θα πάρει πάνω "
         "από ένα λεπτό. Ευχαριστούμε για την υποστήριξη!",
         "Όχι, ευχαριστώ", "Υπενθύμιση αργότερα", "Βαθμολογήστε τώρα"},
        {"en-GB", "Rate %@",
         "If you enjoy using %@, would you mind taking a moment to rate it? It won\u2019t take more than a "
         "minute. "
         "Thanks for your support!",
         "No, Thanks", "Remind Me Later", "Rate It Now"},
        {"es-ES", "Valora %@",
         "Si te gusta usar %@, ¿te importaría dedicar un momento a valorarlo? No te llevará más de un "
         "minuto. ¡Gracias por tu apoyo!",
         "No, gracias", "Recordármelo más tarde", "Valorar ahora"},
        {"fa-IR", "به %@ امتیاز دهید",
         "اگر از %@ لذت می‌برید، ممکن است لحظه‌ای وقت بگذارید و به آن امتیاز دهید؟ بیشتر از یک دقیقه "
         "طول "
         "نمی‌کشد. از حمایت شما سپاسگزاریم!",
         "نه، ممنون", "بعدا یادآوری کن", "همین حالا امتیاز بده"},
        {"fr-FR", "Notez %@",
         "Si vous aimez utiliser %@, pourriez-vous prendre un instant pour le noter ? Cela ne prendra pas "
         "plus d'une minute. Merci de votre soutien !",
         "Non, merci", "Me le rappeler plus tard", "Noter maintenant"},
        {"he-IL", "דרגו את %@",
         "אם אתם נהנים להשתמש ב-%@, תוכלו להקדיש רגע כדי לדרג אותו? זה לא ייקח יותר מדקה. תודה על התמיכה!",
         "לא, תודה", "הזכירו לי מאוחר יותר", "דרגו עכשיו"},
        {"id-ID", "Beri nilai %@",
         "Jika Anda senang menggunakan %@, maukah Anda meluangkan waktu sejenak untuk menilainya? Tidak akan "
         "lebih dari satu menit. Terima kasih atas dukungan Anda!",
         "Tidak, terima kasih", "Ingatkan saya nanti", "Nilai sekarang"},
        {"it-IT", "Valuta %@",
         "Se ti piace usare %@, ti andrebbe di dedicare un momento a valutarlo? Non ci vorrà più di un "
         "minuto. Grazie per il tuo supporto!",
         "No, grazie", "Ricordamelo più tardi", "Valuta ora"},
        {"jp-JP", "%@を評価",
         "%@"
         "をお楽しみいただけているなら、少しだけ評価にご協力いただけませんか？1分もかかりません。ご支援ありが"
         "とうございます！",
         "いいえ、結構です", "後で通知する", "今すぐ評価する"},
        {"nl-NL", "Beoordeel %@",
         "Als je %@ graag gebruikt, zou je dan even de tijd willen nemen om het te beoordelen? Het duurt "
         "niet langer dan een minuut. Bedankt voor je steun!",
         "Nee, bedankt", "Herinner me later", "Nu beoordelen"},
        {"no-NO", "Vurder %@",
         "Hvis du liker å bruke %@, vil du ta deg et øyeblikk til å vurdere det? Det tar ikke mer enn et "
         "minutt. Takk for støtten!",
         "Nei takk", "Minn meg på det senere", "Vurder nå"},
        {"pl-PL", "Oceń %@",
         "Jeśli lubisz korzystać z %@, czy możesz poświęcić chwilę, aby je ocenić? Nie zajmie to więcej niż "
         "minutę. Dziękujemy za wsparcie!",
         "Nie, dziękuję", "Przypomnij mi później", "Oceń teraz"},
        {"pt-PT", "Avalie %@",
         "Se gosta de usar %@, importa-se de dedicar um momento a avaliá-lo? Não demora mais de um minuto. "
         "Obrigado pelo seu apoio!",
         "Não, obrigado", "Lembrar-me mais tarde", "Avaliar agora"},
        {"ru-RU", "Оцените %@",
         "Если вам нравится %@, не могли бы вы уделить минутку и оценить его? Это займёт не больше минуты. "
         "Спасибо за поддержку!",
         "Нет, спасибо", "Напомнить позже", "Оценить сейчас"},
        {"sk-SK", "Ohodnoťte %@",
         "Ak vás %@ baví, mohli by ste ho na chvíľu ohodnotiť? Nezaberie to viac ako minútu. Ďakujeme za "
         "podporu!",
         "Nie, ďakujem", "Pripomenúť neskôr", "Ohodnotiť teraz"},
        {"sl-SI", "Ocenite %@",
         "Če radi uporabljate %@, bi si vzeli trenutek in ga ocenili? Ne bo vzelo več kot minuto. Hvala za "
         "podporo!",
         "Ne, hvala", "Opomni me pozneje", "Oceni zdaj"},
        {"se-SE", "Betygsätt %@",
         "Om du gillar att använda %@, skulle du vilja ta en stund och betygsätta det? Det tar inte mer än "
         "en minut. Tack för ditt stöd!",
         "Nej tack", "Påminn mig senare", "Betygsätt nu"},
        {"th-TH", "ให้คะแนน %@",
         "หากคุณชอบใช้ %@ คุณช่วยสละเวลาสักครู่เพื่อให้คะแนนได้ไหม? ใช้เวลาไม่เกินหนึ่งนาที ขอบคุณสำหรับการสนับสนุน!", "ไม่ ขอบคุณ",
         "เตือนฉันภายหลัง", "ให้คะแนนเลย"},
        {"tr-TR", "%@ uygulamasını değerlendir",
         "%@ kullanmaktan keyif alıyorsanız, değerlendirmek için bir dakikanızı ayırır mısınız? Bir "
         "dakikadan fazla sürmez. Desteğiniz için teşekkürler!",
         "Hayır, teşekkürler", "Daha sonra hatırlat", "Şimdi değerlendir"},
        {"uk-UA", "Оцініть %@",
         "Якщо вам подобається %@, чи не могли б ви приділити хвилинку, щоб оцінити його? Це займе не більше "
         "хвилини. Дякуємо за підтримку!",
         "Ні, дякую", "Нагадати пізніше", "Оцінити зараз"},
        {"vi-VN", "Đánh giá %@",
         "Nếu bạn thích dùng %@, bạn có thể dành chút thời gian để đánh giá không? Sẽ không mất quá một "
         "phút. Cảm ơn bạn đã ủng hộ!",
         "Không, cảm ơn", "Nhắc tôi sau", "Đánh giá ngay"},
        {"zh-CN", "为%@评分", "如果您喜欢使用%@，能否花一点时间为它评分？不会超过一分钟。感谢您的支持！",
         "不，谢谢", "稍后提醒我", "立即评分"},
        {"zh-HA", "為%@評分", "如果您喜歡使用%@，能否花一點時間為它評分？不會超過一分鐘。感謝您的支持！",
         "不，謝謝", "稍後提醒我", "立即評分"},
    };
    return locales;
}

// Only the whole code matches, with case and region: "de-DE" finds the German entry, while "de",
// "de-AT" or an empty text run through the table and end at the English one. There is no step from
// an unknown region to another entry of the same language. Callers therefore have to pass codes
// spelled as in the table, such as "gr-GR" for Greek or "jp-JP" for Japanese.
const AppRatingLanguage::Locale& AppRatingLanguage::For(const std::string& language) {
    const Locale* english = nullptr;
    for (const auto& locale : Locales()) {
        // The first match wins, so a second entry with the same code would never be reached.
        if (locale.language == language)
            return locale;
        // The fallback is noted in passing, which saves a second search. A request for "en-GB"
        // itself has already returned above. For "pt-BR", the loop passes "en-GB", remembers it,
        // finds no match further down and leaves with the English entry.
        if (locale.language == "en-GB")
            english = &locale;
    }
    // This relies on the table holding an "en-GB" entry. Other languages can be added, removed or
    // reordered freely, but without that one the pointer would still be null here for each unknown
    // code.
    return *english;
}

} // namespace Quorvela
