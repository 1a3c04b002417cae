/*
 * Pins the behaviour of Numeric, a decimal number that keeps 38 significant digits, rounds halves
 * away from zero and spans magnitudes from 1e-999 to below 1e1000. Many tests walk a table of
 * texts: num parses them, the operation under test runs, and the result is compared by value with
 * another parsed text or, where spelling matters, through toString. Parsing therefore underlies
 * the arithmetic and rounding checks, and a fault there shows up across the tables. Three rules
 * recur: arithmetic results too large throw, results too small become zero, and zero has no sign.
 */
#include "core/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"

namespace {

using core::Numeric;
using core::RoundMode;

// Throws on a text that is not a number, so a typing slip in a table fails loudly instead of being
// compared as zero.
Numeric num(std::u16string_view text) { return Numeric::fromString(text); }

std::string narrow(std::u16string_view text) { return core::utf16_to_utf8(text); }

// Expected results from Python's decimal module with prec=38, rounding=ROUND_HALF_UP, Emax=999,
// Emin=-962 (so the smallest exponent is -999); the remainder is Python's exact Decimal remainder.
// nullptr: the operation overflows. Hand-picked cases first (cancellation next to the precision,
// far-apart operands, the ends of the range), then random operands.
struct ArithmeticCase {
    const char16_t* a;
    const char16_t* b;
    // Rounded to 38 digits after the exact sum. 1E+39 with -5 gives 38 nines and a 5, a half,
    // which rounds back up to 1E+39; with -5.1 the digits end in 4.9 and the result stays at 38
    // nines, just under 1E+39.
    const char16_t* sum;
    const char16_t* difference;
    // Products below 1e-999 round at that place: 5E-999 times 0.1 is exactly half a step and
    // becomes 1E-999, while 4E-999 times 0.1 becomes 0. 9E+999 times 2 is beyond the range, hence
    // the nullptr in that row.
    const char16_t* product;
    // Can overflow as well: 1E+999 divided by -1E-999 would be -1E+1998, so that row holds
    // nullptr.
    const char16_t* quotient;
    // Takes the sign of the dividend, since the quotient is truncated toward zero first: -7.5 by 2
    // leaves -7.5 - (-3 * 2) = -1.5, and 7.5 by -2 leaves 1.5. It comes from the exact whole
    // quotient, even when that has more than 38 digits: 8722232647520431885 by 6E-60 has a
    // quotient near 1.45E+78 and still leaves exactly 4E-60.
    const char16_t* remainder;
};

// Column order is a, b, sum, difference, product, quotient, remainder. The spellings may mix plain
// and exponent form, because both operands and expected results are parsed and compared as values.
const ArithmeticCase kArithmetic[] = {
    {u"0.1", u"0.2", u"0.3", u"-0.1", u"0.02", u"0.5", u"0.1"},
    {u"1", u"3", u"4", u"-2", u"3", u"0.33333333333333333333333333333333333333", u"1"},
    {u"2", u"3", u"5", u"-1", u"6", u"0.66666666666666666666666666666666666667", u"2"},
    {u"-1", u"3", u"2", u"-4", u"-3", u"-0.33333333333333333333333333333333333333", u"-1"},
    {u"1E+1", u"4", u"14", u"6", u"4E+1", u"2.5", u"2"},
    {u"1E+38", u"1", u"1E+38", u"99999999999999999999999999999999999999", u"1E+38", u"1E+38", u"0"},
    {u"99999999999999999999999999999999999999", u"1", u"1E+38", u"99999999999999999999999999999999999998", u"99999999999999999999999999999999999999", u"99999999999999999999999999999999999999", u"0"},
    {u"99999999999999999999999999999999999999", u"0.5", u"1E+38", u"99999999999999999999999999999999999999", u"5E+37", u"2E+38", u"0"},
    {u"99999999999999999999999999999999999999", u"0.49", u"99999999999999999999999999999999999999", u"99999999999999999999999999999999999999", u"4.9E+37", u"2.0408163265306122448979591836734693877E+38", u"0.23"},
    {u"1E+50", u"-1E-50", u"1E+50", u"1E+50", u"-1", u"-1E+100", u"0"},
    {u"1E+50", u"1E-50", u"1E+50", u"1E+50", u"1", u"1E+100", u"0"},
    {u"1E+40", u"-4.9", u"1E+40", u"1E+40", u"-4.9E+40", u"-2.0408163265306122448979591836734693878E+39", u"0.5"},
    {u"1E+39", u"-5", u"1E+39", u"1E+39", u"-5E+39", u"-2E+38", u"0"},
    {u"1E+39", u"-5.1", u"9.9999999999999999999999999999999999999E+38", u"1E+39", u"-5.1E+39", u"-1.9607843137254901960784313725490196078E+38", u"1.6"},
    {u"1", u"-1E-40", u"1", u"1", u"-1E-40", u"-1E+40", u"0"},
    {u"1E+50", u"-5E+11", u"1E+50", u"1E+50", u"-5E+61", u"-2E+38", u"0"},
    {u"1E+50", u"-500000000000.00000000000000000000000001", u"9.9999999999999999999999999999999999999E+49", u"1E+50", u"-5.0000000000000000000000000000000000001E+61", u"-2E+38", u"4E-26"},
    {u"1E+50", u"-600000000000.00000000000000000000000001", u"9.9999999999999999999999999999999999999E+49", u"1E+50", u"-6.0000000000000000000000000000000000001E+61", u"-1.6666666666666666666666666666666666666E+38", u"533333333333.33333333333333333333333337"},
    {u"1E+50", u"400000000000.00000000000000000000000001", u"1E+50", u"1E+50", u"4.0000000000000000000000000000000000001E+61", u"2.4999999999999999999999999999999999999E+38", u"300000000000.00000000000000000000000007"},
    {u"12345678901234567890.5", u"0.5", u"12345678901234567891", u"1.234567890123456789E+19", u"6172839450617283945.25", u"24691357802469135781", u"0"},
    {u"-7.5", u"2", u"-5.5", u"-9.5", u"-15", u"-3.75", u"-1.5"},
    {u"7.5", u"-2", u"5.5", u"9.5", u"-15", u"-3.75", u"1.5"},
    {u"0.000001", u"1E+6", u"1000000.000001", u"-999999.999999", u"1", u"1E-12", u"0.000001"},
    {u"3.14159265359", u"3", u"6.14159265359", u"0.14159265359", u"9.42477796077", u"1.0471975511966666666666666666666666667", u"0.14159265359"},
    {u"1E-900", u"1E-100", u"1E-100", u"-1E-100", u"0", u"1E-800", u"1E-900"},
    {u"1E+900", u"1E+99", u"1E+900", u"1E+900", u"1E+999", u"1E+801", u"0"},
    {u"9E+999", u"2", u"9E+999", u"9E+999", nullptr, u"4.5E+999", u"0"},
    {u"1.2345678901234567890123456789E+29", u"9.8765432109876543210987654321E+29", u"1.1111111101111111110111111111E+30", u"-8.6419753208641975320864197532E+29", u"1.2193263113702179522618503273362292333E+59", u"0.12499999886093750001423828124982202148", u"1.2345678901234567890123456789E+29"},
    {u"1E-999", u"0.5", u"0.5", u"-0.5", u"1E-999", u"2E-999", u"1E-999"},
    {u"5E-999", u"0.1", u"0.1", u"-0.1", u"1E-999", u"5E-998", u"5E-999"},
    {u"4E-999", u"0.1", u"0.1", u"-0.1", u"0", u"4E-998", u"4E-999"},
    {u"1E-999", u"-1E-999", u"0", u"2E-999", u"0", u"-1", u"0"},
    {u"1E-998", u"3", u"3", u"-3", u"3E-998", u"3E-999", u"1E-998"},
    {u"3.6E+2", u"725.5", u"1085.5", u"-365.5", u"2.6118E+5", u"0.49620951068228807718814610613370089593", u"3.6E+2"},
    {u"-725.5", u"3.6E+2", u"-365.5", u"-1085.5", u"-2.6118E+5", u"-2.0152777777777777777777777777777777778", u"-5.5"},
    {u"1E+30", u"7", u"1000000000000000000000000000007", u"999999999999999999999999999993", u"7E+30", u"142857142857142857142857142857.14285714", u"1"},
    {u"1E+999", u"-1E-999", u"1E+999", u"1E+999", u"-1", nullptr, u"0"},
    {u"7", u"1E+40", u"1E+40", u"-1E+40", u"7E+40", u"7E-40", u"7"},
    {u"7.6E-19", u"-5.36861564985029428498154069937E-31", u"7.5999999999946313843501497057150184593E-19", u"7.6000000000053686156498502942849815407E-19", u"-4.0801478938862236565859709315212E-49", u"-1415634959863.8018804478093704542339001", u"4.30498792141834835144910061369E-31"},
    {u"43142395606424.1456", u"9678351638349667622158664532.68", u"9678351638349710764554270956.8256", u"-9678351638349624479763058108.5344", u"4.1754727519976463177643723975292273547E+41", u"4.4576181170640641350620479673904048737E-15", u"43142395606424.1456"},
    {u"9.82979571568306457471004720118E-9", u"7.58558226E+39", u"7.58558226E+39", u"-7.58558226E+39", u"74564724000309458420354978693033.659067", u"1.2958524973774478024986900875266495363E-48", u"9.82979571568306457471004720118E-9"},
    {u"-7.3580558837113264859198595027251083121E+47", u"8.4357250239986263494691845758649937748E-21", u"-7.3580558837113264859198595027251083121E+47", u"-7.3580558837113264859198595027251083121E+47", u"-6207053614620396343213771284.7353702755", u"-8.7224937545718235726805735239372924841E+67", u"-8.1618688970686843706004242535137608492E-21"},
    {u"-43293", u"6307963782", u"6307920489", u"-6308007075", u"-273090676014126", u"-0.000006863229006409028871624551759355678558", u"-43293"},
    {u"-44439417589204758120239057840197827896", u"-0.09072840632368658388975457744942069056", u"-44439417589204758120239057840197827896", u"-44439417589204758120239057840197827896", u"4031917535821353781364807119245868493.8", u"4.8980710000196378580326868555169418835E+38", u"-0.0855337414379137148702982310513964768"},
    {u"-697243482871338542756395180086", u"-5.9900641354926455918428616369234333709E+97", u"-5.9900641354926455918428616369234333709E+97", u"5.9900641354926455918428616369234333709E+97", u"4.1765331804535857526859755467844501695E+127", u"1.1640000292150371014794153972629603555E-68", u"-697243482871338542756395180086"},
    {u"-2.8127822155749563950733404185736932246E-23", u"-6.6E-37", u"-2.8127822155750223950733404185736932246E-23", u"-2.8127822155748903950733404185736932246E-23", u"1.8564362622794712207484046762586375282E-59", u"42617912357196.309016262733614752927645", u"-2.03950733404185736932246E-37"},
    {u"9.245771030153551153E+21", u"-65", u"9245771030153551152935", u"9245771030153551153065", u"-6.00975116959980824945E+23", u"-1.422426312331315562E+20", u"0"},
    {u"9.0536780917437341265E+49", u"8.23125856925617910513813550427E+39", u"9.0536780925668599834256179105138135504E+49", u"9.0536780909206082695743820894861864496E+49", u"7.452316537595254283256250706508599882E+89", u"10999141887.680820701834344819710952251", u"5.60401123610095685390197564251E+39"},
    {u"-8.0346697549067410277E+79", u"8.4435240986253066941830897152115407511E+147", u"8.4435240986253066941830897152115407511E+147", u"-8.4435240986253066941830897152115407511E+147", u"-6.7840927700050954393323825422189904565E+227", u"-9.5157776078531813575516673696462919083E-69", u"-8.0346697549067410277E+79"},
    {u"-7E+3", u"320994889527614.27801", u"320994889520614.27801", u"-320994889534614.27801", u"-2246964226693299946.07", u"-2.1807200763543027981744982119769495143E-11", u"-7E+3"},
    {u"5.2009E-16", u"9.6966721992190806866415625839532401617E+42", u"9.6966721992190806866415625839532401617E+42", u"-9.6966721992190806866415625839532401617E+42", u"5043142244091851674315410284.2882406757", u"5.3635926771030305748128354557153090046E-59", u"5.2009E-16"},
    {u"-70525465820807858355", u"-242862699519269625561666476367958916.18", u"-242862699519269696087132297175817271.18", u"242862699519269555036200655560100561.18", u"1.7128005014095379069838003831836038117E+55", u"2.9039233262418754774383540851651859092E-16", u"-70525465820807858355"},
    {u"79029851091984101626752355420649958814", u"-2.9532E+64", u"-2.9531999999999999999999999920970148908E+64", u"2.9532000000000000000000000079029851092E+64", u"-2.3339095624484744892412505602826345837E+102", u"-2.6760751419471793859796950907710266428E-27", u"79029851091984101626752355420649958814"},
    {u"5E+10", u"8.4246E-16", u"50000000000.00000000000000084246", u"49999999999.99999999999999915754", u"0.000042123", u"59349998813000023739999525.200009496", u"1.685E-16"},
    {u"8722232647520431885", u"6E-60", u"8722232647520431885", u"8722232647520431885", u"5.233339588512259131E-41", u"1.4537054412534053141666666666666666667E+78", u"4E-60"},
    {u"-1.26647505401611240243406039205E+39", u"4.456834039268217859E+21", u"-1.266475054016112397977226352781782141E+39", u"-1.266475054016112406890894431318217859E+39", u"-5.644469130623064637083297828354335057E+60", u"-284164732825469776.52723538353873545935", u"-2.349800604062070416E+21"},
    {u"-43844714581135640289672241121107948.031", u"7642", u"-43844714581135640289672241121100306.031", u"-43844714581135640289672241121115590.031", u"-3.3506130882903856309367526664750693885E+38", u"-5737335066885061540129840502631.2415639", u"-1846.031"},
    {u"-9.5697478054527732207933730428339048825E+42", u"-7.805664118E-51", u"-9.5697478054527732207933730428339048825E+42", u"-9.5697478054527732207933730428339048825E+42", u"7.4698237063331956673138123452637088375E-8", u"1.2260004607916403841338555842320327833E+93", u"-2.345379342E-51"},
    {u"0.61", u"60886992.98", u"60886993.59", u"-60886992.37", u"37141065.7178", u"1.0018560124990426157189410275915386485E-8", u"0.61"},
    {u"-0.00031", u"-879010315018536364671357723344", u"-879010315018536364671357723344.00031", u"879010315018536364671357723343.99969", u"272493197655746273048120894.23664", u"3.5266935404900543430475610153017325785E-34", u"-0.00031"},
    {u"19707575774117916133.801050396637644905", u"-8.9124659013670443701488795580949038855E+97", u"-8.9124659013670443701488795580949038855E+97", u"8.9124659013670443701488795580949038855E+97", u"-1.7564309708543316063285204318343188623E+117", u"-2.2112371584047302582487140517130917804E-79", u"19707575774117916133.801050396637644905"},
    {u"-5.4E+11", u"-5.8971152623652452065861605709082526518E+47", u"-5.8971152623652452065861605709082526572E+47", u"5.8971152623652452065861605709082526464E+47", u"3.184442241677232411556526708290456432E+59", u"9.1570195930580138094340008075184698478E-37", u"-5.4E+11"},
    {u"-4.000870193E-29", u"-0.76664900416681259052", u"-0.76664900416681259052000000004000870193", u"0.76664900416681259051999999995999129807", u"3.06726314926413329322858237036E-29", u"5.218646566101146395411433096232990872E-29", u"-4.000870193E-29"},
    {u"-40307638318224170857", u"3.869902200487617372858912006405590704E-56", u"-40307638318224170857", u"-40307638318224170857", u"-1.5598661822415472359555986980154612015E-36", u"-1.0415673634632241466651222113565121992E+75", u"-1.074815371803006906161698687120493376E-56"},
    {u"-8.5595657101573336923227228244372252611E+99", u"-77", u"-8.5595657101573336923227228244372252611E+99", u"-8.5595657101573336923227228244372252611E+99", u"6.590865596821146943088496574816663451E+101", u"1.111631910410043336665288678498340943E+98", u"0"},
    {u"3.7833980918616362260568086003620238719E+42", u"-995725859243450241587575036021472.28033", u"3.7833980908659103668133583587744488359E+42", u"3.7833980928573620853002588419495989079E+42", u"-3.7672273158789578198216196743910948612E+75", u"-3799638280.6973112553016963754051964391", u"694330848845410521122458893599240.9676"},
    {u"-0.00009", u"-2478919165971140241256395381.68", u"-2478919165971140241256395381.68009", u"2478919165971140241256395381.67991", u"223102724937402621713075.5843512", u"3.630614553126892343408611979470969801E-32", u"-0.00009"},
    {u"97688844951183610592539573872995004931", u"-74216021534756375913710962895481520.851", u"9.761462892964885421662586291009952341E+37", u"97763060972718366968453284835890486452", u"-7.2500774206025195118831076022606885074E+72", u"-1316.2770373703552820479568896592821129", u"20560611444219890095946702541323491.084"},
    {u"-7.1596244667329255634130850515E+29", u"-2E-20", u"-7.1596244667329255634130850515E+29", u"-7.1596244667329255634130850515E+29", u"14319248933.465851126826170103", u"3.57981223336646278170654252575E+49", u"0"},
    {u"0.60630898064104194528", u"-24659", u"-24658.39369101935895805472", u"24659.60630898064104194528", u"-14950.97315362745332865952", u"-0.000024587735943916701621314732957540857293", u"0.60630898064104194528"},
    {u"10721091998494019667", u"5.248175607E+19", u"63202848068494019667", u"-41760664071505980333", u"5.6266173506899194751727662869E+38", u"0.20428226494925705459535321528352204774", u"10721091998494019667"},
    {u"-6.6E+4", u"4.899283073166983707E+28", u"4.8992830731669837069999934E+28", u"-4.8992830731669837070000066E+28", u"-3.23352682829020924662E+33", u"-1.3471358771138820166325236377502258985E-24", u"-6.6E+4"},
    {u"-6.0342024078385481618632330512098483909E-23", u"-9933032447831674054", u"-9933032447831674054", u"9933032447831674054", u"0.00059937928313844315608343348601241279898", u"6.0748844217817702920454015617509158067E-42", u"-6.0342024078385481618632330512098483909E-23"},
    {u"7491704652806755172", u"8484903263583543325", u"15976607916390298497", u"-993198610776788153", u"6.35663892584040533103617507315298269E+37", u"0.88294520515755211753786083070292817756", u"7491704652806755172"},
    {u"6.926749348813758916287663024458070689E+66", u"6.9923896110924025402E-19", u"6.926749348813758916287663024458070689E+66", u"6.926749348813758916287663024458070689E+66", u"4.8434530185286392255267560800264831608E+48", u"9.9061261372299464598948488713119028501E+84", u"3.2459502863326774122E-19"},
    {u"6.0824819575623132456913895034244085474E+39", u"97206812471215762183781364634335441766", u"6.1796887700335290078751708680587439892E+39", u"5.9852751450910974835076081387900731056E+39", u"5.9125868300831313356085664255383708245E+77", u"62.572589337433706490032967217377158268", u"55659584346935990296944896095611157908"},
    {u"7.3298441456673766962578672154862841106E+156", u"-85015959163965624544", u"7.3298441456673766962578672154862841106E+156", u"7.3298441456673766962578672154862841106E+156", u"-6.2315373056629019800114782430725868067E+176", u"-8.6217272824396507850076183531093779227E+136", u"4.66452155270718712E+19"},
    {u"-3.053468326E+12", u"2.06849703877186277609226902043E-64", u"-3.053468326E+12", u"-3.053468326E+12", u"-6.3160901903146769268161735073540519002E-52", u"-1.4761772769145216001205756677989706502E+76", u"-2.3909881201775102518490278525E-65"},
};

// Runs one operation against its expected text. The operation comes in as a callable so that it
// executes inside the assertions here; passing a finished Numeric would let an overflow throw in
// the caller, before this function starts.
void expectResult(const char16_t* expected, const std::function<Numeric()>& operation, const std::string& what)
{
    if (expected == nullptr) {
        EXPECT_THROW(operation(), core::Exception) << what;
        // Leaves early because num would build a string view from the null pointer, which is
        // undefined.
        return;
    }
    Numeric result;
    // Ends this helper and not the calling test, so the remaining operations and rows are still
    // checked.
    ASSERT_NO_THROW(result = operation()) << what;
    EXPECT_EQ(result, num(expected)) << what << " gave " << narrow(result.toString());
}

TEST(NumericTest, ArithmeticMatchesPythonDecimal)
{
    for (const ArithmeticCase& c : kArithmetic) {
        const Numeric a = num(c.a), b = num(c.b);
        const std::string operands = narrow(c.a) + " and " + narrow(c.b);
        // The lambdas refer to a and b of this row and run before expectResult returns, so the
        // references stay valid.
        expectResult(c.sum, [&] { return a + b; }, "sum of " + operands);
        expectResult(c.difference, [&] { return a - b; }, "difference of " + operands);
        expectResult(c.product, [&] { return a * b; }, "product of " + operands);
        expectResult(c.quotient, [&] { return a / b; }, "quotient of " + operands);
        expectResult(c.remainder, [&] { return a % b; }, "remainder of " + operands);
    }
}

TEST(NumericTest, DecimalFractionsAreExact)
{
    // In binary floating point the same sum is 0.30000000000000004; here both operands and the
    // result are exact decimals.
    const Numeric sum = num(u"0.1") + num(u"0.2");
    EXPECT_EQ(sum, num(u"0.3"));
    EXPECT_EQ(sum.toString(), u"0.3");
    // The endless fractions are rounded at 38 significant digits: a third ends in 3, and two
    // thirds rounds its last digit up, giving 37 sixes and a 7.
    EXPECT_EQ((Numeric(1) / Numeric(3)).toString(), u"0." + std::u16string(38, u'3'));
    EXPECT_EQ((Numeric(2) / Numeric(3)).toString(), u"0." + std::u16string(37, u'6') + u"7");
}

TEST(NumericTest, TwentyDigitValueSurvivesTextRoundTrip)
{
    const Numeric value = num(u"12345678901234567890.5");
    EXPECT_EQ(value.toString(), u"12345678901234567890.5");
    EXPECT_EQ(num(value.toString()), value);
}

TEST(NumericTest, NegativeZeroIsZero)
{
    // Signs, fraction zeros and exponents on a zero are dropped when it is parsed, leaving one
    // zero. Without that, -0 and 0 could print or hash differently although they compare equal.
    for (const char16_t* text : {u"-0", u"-0.000", u"0e5", u"-0E-7", u"+0"}) {
        const Numeric zero = num(text);
        EXPECT_EQ(zero, Numeric()) << narrow(text);
        EXPECT_EQ(zero.sign(), 0);
        EXPECT_EQ(zero.toString(), u"0");
        EXPECT_EQ(zero.hash(), Numeric().hash());
    }
    EXPECT_EQ((-Numeric()).toString(), u"0");
    EXPECT_EQ((Numeric(5) - Numeric(5)).toString(), u"0");
    EXPECT_EQ((Numeric(-5) * Numeric()).sign(), 0);
}

TEST(NumericTest, EqualValuesCompareAndHashEqual)
{
    // Within a group the texts spell one value, and the first is the yardstick for the others. The
    // long one pads 1.5 with zeros, which add nothing to the value.
    const std::vector<std::vector<const char16_t*>> groups = {
        {u"1.5", u"1.50", u"15e-1", u"0.15E1", u"1.500000000000000000000000000000000000000000"},
        {u"100", u"1e2", u"100.0", u"0.001e5"},
        {u"-7", u"-7.000", u"-70e-1"},
    };
    for (const auto& group : groups) {
        for (const char16_t* text : group) {
            EXPECT_EQ(num(text), num(group[0])) << narrow(text);
            // A hash container looks for a value only among entries with a matching hash, so equal
            // values with different hashes would be missed.
            EXPECT_EQ(num(text).hash(), num(group[0]).hash()) << narrow(text);
            EXPECT_EQ(num(text).toString(), num(group[0]).toString()) << narrow(text);
        }
    }
    // Three spellings of 2.5 go in and one entry must remain, which takes both the hash and the
    // equality to agree.
    std::unordered_set<Numeric, core::NumericHash> set{num(u"2.50"), num(u"2.5"), num(u"25e-1")};
    EXPECT_EQ(set.size(), 1u);
}

TEST(NumericTest, OrderingFollowsValue)
{
    // Ascending.
    const char16_t* ordered[] = {u"-1e999", u"-12345678901234567890.5", u"-2", u"-1.9999999999999999999999999999999999999",
                                 u"-1e-999", u"0", u"1e-999", u"0.0001", u"0.1", u"0.99999999999999999999999999999999999999",
                                 u"1", u"1.0000000000000000000000000000000000001", u"9", u"10", u"1e38", u"1e999"};
    const size_t n = std::size(ordered);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            // The table is ascending, so the order of two positions is the expected order of their
            // values; i == j demands equality.
            const auto expected = i <=> j;
            EXPECT_EQ(num(ordered[i]) <=> num(ordered[j]), expected) << narrow(ordered[i]) << " vs " << narrow(ordered[j]);
        }
    }
}

struct ParseCase {
    std::u16string text;
    std::u16string plain;  // toString() of the result
};

TEST(NumericTest, ParseAcceptsPlainAndExponentForms)
{
    // Reading keeps 38 significant digits with halves away from zero: 39 digits ending in 789 end
    // in 790 afterwards, and 38 nines followed by .5 carry over into 1 and 38 zeros. Underflow is
    // not an error: 1e-1000 reads as 0, and 5e-1000, half of the smallest step, as 1e-999. Leading
    // zeros count neither in the number nor in the exponent, so 1e0000000000000000000002 is 100.
    const ParseCase cases[] = {
        {u"0", u"0"},
        {u"-12.5", u"-12.5"},
        {u"+3", u"3"},
        {u"007", u"7"},
        {u"5.", u"5"},
        {u".5", u"0.5"},
        {u"-.25", u"-0.25"},
        {u"1e3", u"1000"},
        {u"1E+3", u"1000"},
        {u"2.5e-3", u"0.0025"},
        {u"1e0000000000000000000002", u"100"},
        {u"123456789012345678901234567890123456789", u"123456789012345678901234567890123456790"},
        {u"1.234567890123456789012345678901234565", u"1.234567890123456789012345678901234565"},
        {u"0.000000000000000000000000000000000000000000000000000123456789012345678901234567890123456785",
         u"0.00000000000000000000000000000000000000000000000000012345678901234567890123456789012345679"},
        {u"99999999999999999999999999999999999999.5", u"100000000000000000000000000000000000000"},
        {u"1e-1000", u"0"},
        {u"5e-1000", u"0." + std::u16string(998, u'0') + u"1"},
        {u"1e-999999999", u"0"},
    };
    for (const ParseCase& c : cases) {
        Numeric value;
        ASSERT_TRUE(Numeric::parse(c.text, value)) << narrow(c.text);
        EXPECT_EQ(value.toString(), c.plain) << narrow(c.text);
    }
}

TEST(NumericTest, ParseRejectsEverythingElse)
{
    const std::u16string tooLong(Numeric::kMaxTextLength + 1, u'1');
    // Only ASCII digits are accepted, and the whole text has to be a number: spaces, separators,
    // hexadecimal, inf and NaN are refused. A number too large, such as 1e1000, is refused as well
    // rather than clamped, whereas 1e-1000 in the test above is accepted as 0.
    const std::u16string rejected[] = {u"",      u".",   u"-",    u"+",     u"e5",       u"1e",     u"1e+",   u"1.2.3",
                                       u" 1",    u"1 ",  u"1 000", u"1,5",  u"--1",      u"+-1",    u"0x10",  u"1e5.5",
                                       u"inf",   u"NaN", u"١٢",    u"1_000", u"1e999999999", u"1e1000", u"-1e1000", tooLong};
    for (const std::u16string& text : rejected) {
        Numeric value = Numeric(42);
        EXPECT_FALSE(Numeric::parse(text, value)) << narrow(text);
        EXPECT_EQ(value, Numeric()) << narrow(text);
        EXPECT_THROW(Numeric::fromString(text), core::IllegalArgumentException) << narrow(text);
    }
    try {
        Numeric::fromString(u"12abc");
        // Needed because a call that returns normally would otherwise let the test pass without
        // running the check in the handler.
        FAIL() << "no exception";
    } catch (const core::IllegalArgumentException& e) {
        // The message has to quote the refused text, quotation marks included.
        EXPECT_NE(e.message().find(u"\"12abc\""), std::u16string::npos);
    }
}

TEST(NumericTest, ParsePrefixReadsTheLeadingNumber)
{
    // An exponent counts only when digits follow it: 1e and 1e+x read just the 1, while 2e3mm
    // reads three characters and gives 2000. Reading stops at a second point, so -.5.5 gives -0.5.
    // A complete number that is out of range, 1e99999, is not read at all, rather than being cut
    // back to the 1.
    struct PrefixCase {
        const char16_t* text;
        // Number of characters taken from the front, a sign included. 0 means no number was found,
        // and the value is then 0 as well.
        size_t read;
        const char16_t* plain;
    } cases[] = {
        {u"2", 1, u"2"},           {u"+03'00'", 3, u"3"},  {u"12.5px", 4, u"12.5"}, {u"1e", 1, u"1"},
        {u"1e+x", 1, u"1"},        {u"2e3mm", 3, u"2000"}, {u"-.5.5", 3, u"-0.5"},  {u"abc", 0, u"0"},
        {u"", 0, u"0"},            {u".e1", 0, u"0"},      {u"-x", 0, u"0"},        {u"1e99999 ", 0, u"0"},
    };
    for (const PrefixCase& c : cases) {
        Numeric value = Numeric(42);
        EXPECT_EQ(Numeric::parsePrefix(c.text, value), c.read) << narrow(c.text);
        EXPECT_EQ(value.toString(), c.plain) << narrow(c.text);
    }
    // A number longer than the text limit is not read, however long the text.
    Numeric value;
    // The run of digits passes the limit, and reading only its first part would give a different
    // number, so nothing is read.
    EXPECT_EQ(Numeric::parsePrefix(std::u16string(Numeric::kMaxTextLength + 5, u'7'), value), 0u);
    // The leading 0. and the sevens fill the limit exactly, so they are read in full; the x behind
    // them does not count towards the length.
    EXPECT_EQ(Numeric::parsePrefix(u"0." + std::u16string(Numeric::kMaxTextLength - 2, u'7') + u"x", value),
              Numeric::kMaxTextLength);
}

TEST(NumericTest, ToStringIsPlainDecimal)
{
    // 1E-999 needs 998 zeros between the point and its digit. The largest magnitude has 38 nines
    // followed by 962 zeros, 1000 digits in all. No exponent is written in either case.
    const ParseCase cases[] = {
        {u"1E-5", u"0.00001"},   {u"-1.5E+3", u"-1500"}, {u"123.456", u"123.456"}, {u"-0.5", u"-0.5"},
        {u"1E+40", u"1" + std::u16string(40, u'0')},     {u"1E-999", u"0." + std::u16string(998, u'0') + u"1"},
        {u"9.9999999999999999999999999999999999999E+999", u"99999999999999999999999999999999999999" + std::u16string(962, u'0')},
    };
    for (const ParseCase& c : cases) {
        const std::u16string text = num(c.text).toString();
        EXPECT_EQ(text, c.plain) << narrow(c.text);
        // The longest texts must stay within what parse accepts, otherwise the round trip on the
        // next line would throw.
        EXPECT_LE(text.size(), Numeric::kMaxTextLength);
        EXPECT_EQ(num(text), num(c.text));
    }
}

TEST(NumericTest, IntegerConstructors)
{
    // The minimum cannot be written as one int literal, because the minus sign applies to
    // 2147483648, which is already too large for an int.
    EXPECT_EQ(Numeric(int32_t{-2147483647 - 1}).toString(), u"-2147483648");
    EXPECT_EQ(Numeric(uint32_t{4294967295u}).toString(), u"4294967295");
    // This magnitude has no positive int64_t counterpart, so negating the argument before
    // converting it would overflow.
    EXPECT_EQ(Numeric(std::numeric_limits<int64_t>::min()).toString(), u"-9223372036854775808");
    // Passing through a signed 64-bit type would turn this into -1.
    EXPECT_EQ(Numeric(std::numeric_limits<uint64_t>::max()).toString(), u"18446744073709551615");
    EXPECT_EQ(Numeric(int64_t{1000}), num(u"1e3"));
}

TEST(NumericTest, ConversionToIntegersTruncates)
{
    struct IntCase {
        const char16_t* text;
        // The fraction is cut off toward zero before the range is checked, which is why
        // 9223372036854775807.9 still converts to the largest int64_t. Cutting also makes -2.7
        // give -2, where floor gives -3.
        int64_t value;
    } cases[] = {
        {u"2.7", 2},
        {u"-2.7", -2},
        {u"0.999", 0},
        {u"-0.999", 0},
        {u"1e18", 1000000000000000000},
        {u"9223372036854775807.9", std::numeric_limits<int64_t>::max()},
        {u"-9223372036854775808.9", std::numeric_limits<int64_t>::min()},
    };
    for (const IntCase& c : cases) EXPECT_EQ(num(c.text).toInt64(), c.value) << narrow(c.text);
    // Each whole part is outside the type, the first two by one. The conversion throws instead of
    // wrapping or clamping, so a caller does not get a plausible wrong integer.
    for (const char16_t* text : {u"9223372036854775808", u"-9223372036854775809", u"1e19", u"1e999"})
        EXPECT_THROW(num(text).toInt64(), core::IllegalArgumentException) << narrow(text);
    // toInt follows the same rule at 32 bits: the .5 is dropped first, so both limits still
    // convert.
    EXPECT_EQ(num(u"-2147483648.5").toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(num(u"2147483647.5").toInt(), std::numeric_limits<int32_t>::max());
    EXPECT_THROW(num(u"2147483648").toInt(), core::IllegalArgumentException);
    EXPECT_THROW(num(u"-2147483649").toInt(), core::IllegalArgumentException);
}

// One value, digit count and mode with the result they give. The result is compared by value, so
// 1.23E+3 stands for 1230.
struct RoundCase {
    const char16_t* value;
    // Fraction digits to keep. A negative count rounds to the left of the point: 1250 at -2 lies
    // halfway between 1200 and 1300, so half away from zero gives 1300, half even gives 1200
    // because 2 is even, and truncation gives 1200.
    int digits;
    RoundMode mode;
    const char16_t* expected;
};

// From Python: Decimal(value).quantize(Decimal(1).scaleb(-digits), rounding) with ROUND_HALF_UP,
// ROUND_HALF_EVEN and ROUND_DOWN.
const RoundCase kRounding[] = {
    {u"2.5", 0, RoundMode::HalfAwayFromZero, u"3"},
    {u"2.5", 0, RoundMode::HalfEven, u"2"},
    {u"2.5", 0, RoundMode::Truncate, u"2"},
    {u"-2.5", 0, RoundMode::HalfAwayFromZero, u"-3"},
    {u"-2.5", 0, RoundMode::HalfEven, u"-2"},
    {u"-2.5", 0, RoundMode::Truncate, u"-2"},
    {u"3.5", 0, RoundMode::HalfAwayFromZero, u"4"},
    {u"3.5", 0, RoundMode::HalfEven, u"4"},
    {u"3.5", 0, RoundMode::Truncate, u"3"},
    {u"2.45", 1, RoundMode::HalfAwayFromZero, u"2.5"},
    {u"2.45", 1, RoundMode::HalfEven, u"2.4"},
    {u"2.45", 1, RoundMode::Truncate, u"2.4"},
    {u"-2.45", 1, RoundMode::HalfAwayFromZero, u"-2.5"},
    {u"-2.45", 1, RoundMode::HalfEven, u"-2.4"},
    {u"-2.45", 1, RoundMode::Truncate, u"-2.4"},
    {u"2.55", 1, RoundMode::HalfAwayFromZero, u"2.6"},
    {u"2.55", 1, RoundMode::HalfEven, u"2.6"},
    {u"2.55", 1, RoundMode::Truncate, u"2.5"},
    {u"0.125", 2, RoundMode::HalfAwayFromZero, u"0.13"},
    {u"0.125", 2, RoundMode::HalfEven, u"0.12"},
    {u"0.125", 2, RoundMode::Truncate, u"0.12"},
    {u"1234.5", -1, RoundMode::HalfAwayFromZero, u"1.23E+3"},
    {u"1234.5", -1, RoundMode::HalfEven, u"1.23E+3"},
    {u"1234.5", -1, RoundMode::Truncate, u"1.23E+3"},
    {u"1250", -2, RoundMode::HalfAwayFromZero, u"1.3E+3"},
    {u"1250", -2, RoundMode::HalfEven, u"1.2E+3"},
    {u"1250", -2, RoundMode::Truncate, u"1.2E+3"},
    {u"1350", -2, RoundMode::HalfAwayFromZero, u"1.4E+3"},
    {u"1350", -2, RoundMode::HalfEven, u"1.4E+3"},
    {u"1350", -2, RoundMode::Truncate, u"1.3E+3"},
    {u"-1350", -2, RoundMode::HalfAwayFromZero, u"-1.4E+3"},
    {u"-1350", -2, RoundMode::HalfEven, u"-1.4E+3"},
    {u"-1350", -2, RoundMode::Truncate, u"-1.3E+3"},
    {u"0.0049", 2, RoundMode::HalfAwayFromZero, u"0"},
    {u"0.0049", 2, RoundMode::HalfEven, u"0"},
    {u"0.0049", 2, RoundMode::Truncate, u"0"},
    {u"0.005", 2, RoundMode::HalfAwayFromZero, u"0.01"},
    {u"0.005", 2, RoundMode::HalfEven, u"0"},
    {u"0.005", 2, RoundMode::Truncate, u"0"},
    {u"-0.005", 2, RoundMode::HalfAwayFromZero, u"-0.01"},
    {u"-0.005", 2, RoundMode::HalfEven, u"0"},
    {u"-0.005", 2, RoundMode::Truncate, u"0"},
    {u"999.95", 1, RoundMode::HalfAwayFromZero, u"1E+3"},
    {u"999.95", 1, RoundMode::HalfEven, u"1E+3"},
    {u"999.95", 1, RoundMode::Truncate, u"999.9"},
    {u"12345678901234567890.5", 0, RoundMode::HalfAwayFromZero, u"12345678901234567891"},
    {u"12345678901234567890.5", 0, RoundMode::HalfEven, u"1.234567890123456789E+19"},
    {u"12345678901234567890.5", 0, RoundMode::Truncate, u"1.234567890123456789E+19"},
    {u"0.33333333333333333333333333333333333333", 5, RoundMode::HalfAwayFromZero, u"0.33333"},
    {u"0.33333333333333333333333333333333333333", 5, RoundMode::HalfEven, u"0.33333"},
    {u"0.33333333333333333333333333333333333333", 5, RoundMode::Truncate, u"0.33333"},
    {u"7", 3, RoundMode::HalfAwayFromZero, u"7"},
    {u"7", 3, RoundMode::HalfEven, u"7"},
    {u"7", 3, RoundMode::Truncate, u"7"},
    {u"49", -2, RoundMode::HalfAwayFromZero, u"0"},
    {u"49", -2, RoundMode::HalfEven, u"0"},
    {u"49", -2, RoundMode::Truncate, u"0"},
    {u"50", -2, RoundMode::HalfAwayFromZero, u"1E+2"},
    {u"50", -2, RoundMode::HalfEven, u"0"},
    {u"50", -2, RoundMode::Truncate, u"0"},
    {u"5E-40", 39, RoundMode::HalfAwayFromZero, u"1E-39"},
    {u"5E-40", 39, RoundMode::HalfEven, u"0"},
    {u"5E-40", 39, RoundMode::Truncate, u"0"},
    {u"1.5E+30", -30, RoundMode::HalfAwayFromZero, u"2E+30"},
    {u"1.5E+30", -30, RoundMode::HalfEven, u"2E+30"},
    {u"1.5E+30", -30, RoundMode::Truncate, u"1E+30"},
    {u"2.5E+30", -30, RoundMode::HalfAwayFromZero, u"3E+30"},
    {u"2.5E+30", -30, RoundMode::HalfEven, u"2E+30"},
    {u"2.5E+30", -30, RoundMode::Truncate, u"2E+30"},
};

TEST(NumericTest, RoundingMatchesPythonDecimal)
{
    // Three rows per value show where the modes part: 2.5 gives 3, 2 and 2, while 3.5 gives 4, 4
    // and 3. The sign does not change the size of the result, so -2.5 mirrors 2.5.
    for (const RoundCase& c : kRounding)
        EXPECT_EQ(num(c.value).round(c.digits, c.mode), num(c.expected))
            << narrow(c.value) << " to " << c.digits << " mode " << static_cast<int>(c.mode);
}

TEST(NumericTest, RoundingEdges)
{
    EXPECT_EQ(num(u"2.5").round(0), Numeric(3));  // the default mode is half away from zero
    EXPECT_EQ(num(u"123.456").round(std::numeric_limits<int>::max()), num(u"123.456"));
    // Negating the smallest int overflows, so the digit arithmetic has to cope with this count as
    // it stands. The whole number lies below half of that place and rounds to 0.
    EXPECT_EQ(num(u"123.456").round(std::numeric_limits<int>::min()), Numeric());
    EXPECT_EQ(num(u"5e999").round(-999), num(u"5e999"));
    EXPECT_THROW(num(u"5e999").round(-1000), core::Exception);  // rounds up to 1e1000
}

TEST(NumericTest, Floor)
{
    // Rounds down and not toward zero: -2.7 becomes -3, and even -1e-999, the smallest step below
    // zero, becomes -1. Whole numbers such as -2 stay as they are.
    const ParseCase cases[] = {{u"2.7", u"2"}, {u"-2.7", u"-3"}, {u"-2", u"-2"}, {u"0.5", u"0"}, {u"-0.5", u"-1"},
                               {u"1e30", u"1000000000000000000000000000000"}, {u"-1e-999", u"-1"}};
    for (const ParseCase& c : cases) EXPECT_EQ(num(c.text).floor().toString(), c.plain) << narrow(c.text);
}

TEST(NumericTest, LengthAndPrecision)
{
    struct DigitsCase {
        const char16_t* text;
        // Digits of the whole part plus those after the point; a whole part of 0 counts as none.
        // So 12.345 has 2 + 3 = 5, and 0.05 has 0 + 2 = 2, with the zero after the point counted.
        int length;
        // Digits after the point once trailing zeros are gone: 1.50 has 1 and 100 has 0.
        int precision;
    } cases[] = {{u"0", 0, 0},      {u"0.05", 2, 2},  {u"100", 3, 0},    {u"12.345", 5, 3},
                 {u"-12.345", 5, 3}, {u"1.50", 2, 1}, {u"0.1234567890123", 13, 13}};
    for (const DigitsCase& c : cases)
        EXPECT_EQ(num(c.text).lengthAndPrecision(), (core::NumericDigits{c.length, c.precision})) << narrow(c.text);
}

TEST(NumericTest, PowersOfTen)
{
    EXPECT_EQ(Numeric::pow10(2), Numeric(100));
    EXPECT_EQ(Numeric::pow10(2).toString(), u"100");
    EXPECT_EQ(Numeric::pow10(-3).toString(), u"0.001");
    EXPECT_EQ(Numeric::pow10(0), Numeric(1));
    // The two ends differ: a power below 1e-999 rounds to zero, while the power past the top
    // throws.
    EXPECT_EQ(Numeric::pow10(-1000), Numeric());
    EXPECT_THROW(Numeric::pow10(1000), core::Exception);
}

TEST(NumericTest, OverflowAndDivisionByZeroRaise)
{
    try {
        (void)(num(u"1e999") * Numeric(10));
        FAIL() << "no exception";
    } catch (const core::Exception& e) {
        // The interop test tells overflow from other errors by this word, so the message has to
        // keep it.
        EXPECT_NE(e.message().find(u"overflow"), std::u16string::npos) << narrow(e.message());
    }
    // Each operand fits, but the carry makes the sum 1e1000, one power past the range.
    EXPECT_THROW(num(u"9e999") + num(u"1e999"), core::Exception);
    EXPECT_THROW(Numeric(1) / Numeric(), core::Exception);
    EXPECT_THROW(Numeric(1) % Numeric(), core::Exception);
    // Zero over zero throws like the other divisions by zero; there is no NaN to return.
    EXPECT_THROW(Numeric() / Numeric(), core::Exception);
    // Below the smallest magnitude, results round to zero instead.
    EXPECT_EQ(num(u"1e-999") / Numeric(3), Numeric());
    EXPECT_EQ(num(u"1e-999") * num(u"0.5"), num(u"1e-999"));
}

struct ToDoubleCase {
    const char16_t* value;
    // Text rather than a double literal, which lets a row say inf; strtod reads it back in the
    // test.
    const char* expected;  // Python's repr(float(Decimal(value)))
};

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the one with the even
// mantissa, 9007199254740992. Beyond the range of double, 1E+400 becomes infinity and 1E-330
// becomes 0, without an exception. 1E-320 and 4.9E-324 cover the subnormals, which have fewer
// significant bits.
const ToDoubleCase kToDouble[] = {
    {u"0.1", "0.1"},
    {u"0.3", "0.3"},
    {u"1E+23", "1e+23"},
    {u"12345678901234567890.5", "1.2345678901234567e+19"},
    {u"1.7976931348623157E+308", "1.7976931348623157e+308"},
    {u"2.2250738585072014E-308", "2.2250738585072014e-308"},
    {u"4.9E-324", "5e-324"},
    {u"1E-330", "0.0"},
    {u"1E+400", "inf"},
    {u"0.30000000000000004", "0.30000000000000004"},
    {u"-2.5", "-2.5"},
    {u"123456789012345678901234567890123456.78", "1.2345678901234568e+35"},
    {u"9007199254740993", "9007199254740992.0"},
    {u"1E-320", "1e-320"},
};

TEST(NumericTest, ToDoubleIsCorrectlyRounded)
{
    for (const ToDoubleCase& c : kToDouble) {
        const double expected = std::strtod(c.expected, nullptr);
        // Exact equality is meant: a result one unit off in the last place is a failure. Infinity
        // equals itself, so the 1E+400 row works too.
        EXPECT_EQ(num(c.value).toDouble(), expected) << narrow(c.value);
        // Rounding has to be symmetric in sign. In the 1E-330 row the sign of the zero does not
        // matter, since -0.0 equals 0.0.
        EXPECT_EQ((-num(c.value)).toDouble(), -expected) << narrow(c.value);
    }
}

struct FromDoubleCase {
    double value;
    const char16_t* expected;  // Decimal(repr(value)) in Python
};

// The expected text is the shortest decimal that reads back as the same double, not the double's
// exact value: the double written 0.1 is slightly above a tenth, about 0.1000000000000000055, yet
// gives 0.1.
const FromDoubleCase kFromDouble[] = {
    {0.1, u"0.1"},
    {0.30000000000000004, u"0.30000000000000004"},
    {1e+23, u"1E+23"},
    {5e-324, u"5E-324"},
    {1.7976931348623157e+308, u"1.7976931348623157E+308"},
    {-2.5, u"-2.5"},
    {1e+16, u"1E+16"},
    {123456.789, u"123456.789"},
    {1.1805916207174113e+21, u"1.1805916207174113E+21"},
    {0.3333333333333333, u"0.3333333333333333"},
};

TEST(NumericTest, FromDoubleGivesTheShortestRoundTrip)
{
    for (const FromDoubleCase& c : kFromDouble) {
        const Numeric value = Numeric::fromDouble(c.value);
        EXPECT_EQ(value, num(c.expected)) << c.value;
        EXPECT_EQ(value.toDouble(), c.value);
    }
    // The sign of a double zero is lost, as Numeric has one zero.
    EXPECT_EQ(Numeric::fromDouble(-0.0).toString(), u"0");
    EXPECT_THROW(Numeric::fromDouble(std::nan("")), core::IllegalArgumentException);
    EXPECT_THROW(Numeric::fromDouble(std::numeric_limits<double>::infinity()), core::IllegalArgumentException);
}

}  // namespace
