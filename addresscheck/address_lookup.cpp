/*
 * Talks to the postcode service and keeps the answer of the last lookup. find replaces that
 * answer; addressAt and the two remark methods work from it, so a lookup has to come first. find
 * and sendRemark pass through checkedInfo, which turns a missing answer or an error text into an
 * Error.
 */
#include "addresscheck/address_lookup.h"

namespace kzo::addresscheck {
namespace {

// Any address that the service knows will do: Dam 1 in Amsterdam.
constexpr char knownPostcode[] = "1012JS";
constexpr char knownHouseNumber[] = "1";

} // namespace

AddressLookup::AddressLookup(QString baseFolder, std::function<Login()> login)
    : baseFolder_(std::move(baseFolder)), login_(std::move(login))
{
}

// The returned reference points into MyInfo and holds only until the next lookup.
const info& AddressLookup::find(const QString& postcode, const QString& houseNumber)
{
    // Dropped first, so that a failing login or call leaves no older answer behind.
    MyInfo.reset();
    const Login login = login_();
    MyInfo = service().kzoplexor(postcode, houseNumber, login.username, login.Password);
    return checkedInfo();
}

// Replaces the last lookup, so addressAt and remarks then concern the known address.
QString AddressLookup::creditsLine()
{
    const reqinfo& request = find(knownPostcode, knownHouseNumber).retinfo;
    return QString("Credits (%1) Houdbaar tot %2").arg(request.credits).arg(request.valide_until);
}

std::optional<address> AddressLookup::addressAt(int index) const
{
    if (!MyInfo || index < 0 || index >= MyInfo->addresses.size())
        return std::nullopt;
    return MyInfo->addresses[index];
}

void AddressLookup::sendRemark(const QString& remark)
{
    const int lookupId = checkedInfo().retinfo.service_id;
    service().kzopostcoderemark(lookupId, remark);
}

void AddressLookup::sendAutomaticRemark(const KvkEntry& entry, const QString& hostStreet)
{
    // An address found here also means that MyInfo is filled, which the test below relies on.
    const auto first = addressAt(0);
    if (!first || !first->street.isEmpty() || MyInfo->retinfo.service_id == 0)
        return;
    if (!entry.Postcode.isEmpty())
        sendRemark("KVK:" + entry.straat);
    else if (!hostStreet.isEmpty())
        sendRemark("AUTO:" + hostStreet);
}

kzopostcodePortType& AddressLookup::service()
{
    if (!aHTTPRIO)
        aHTTPRIO.emplace(GetkzopostcodePortType(Description::Use, baseFolder_));
    return *aHTTPRIO;
}

const info& AddressLookup::checkedInfo() const
{
    if (!MyInfo)
        throw Error("No result !");
    if (!MyInfo->retinfo.reterror.isEmpty())
        throw Error(MyInfo->retinfo.reterror);
    return *MyInfo;
}

} // namespace kzo::addresscheck
