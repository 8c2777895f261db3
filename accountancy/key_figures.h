// The key figures of a year and the ratios between them, for the chosen period and the same
// period a year earlier, with two bar charts of them.
#pragma once

#include "accountancy/annual_analysis.h"

namespace kzo::accountancy {

struct TYearResultsRec {
    double Turnover = 0;
    double TurnOverRate = 0;
    double Proffit = 0;
    double grossProffit = 0;
    double grossProffitRate = 0;
    double ProffitRate = 0;
    double Activa = 0;
    double Passiva = 0;
    double FinRate = 0;
    double OwnerCapital = 0;
    double Debtors = 0;
    double Creditors = 0;
    double CostPrice = 0;
    double OperationCost = 0;
    double Intrest = 0;
    double Taxes = 0;
    double Divident = 0;
    double LiquidActiva = 0;
    double Stock = 0;
    double SteadyActiva = 0;
    double ShortDebts = 0;
    double LongDebts = 0;
    double TotalCost = 0;
    double TotalCostRate = 0;
    double QuickRatio = 0;
    double CurrentRatio = 0;
    double PaymentDeb = 0;
    double PaymentCred = 0;
};

// The figures in the order of a report's tags, each with the stem of its tag.
struct FigureField {
    const char* stem;
    double TYearResultsRec::*field;
};
inline constexpr FigureField figureFields[] = {
    {"TRUNOVER", &TYearResultsRec::Turnover},
    {"TRUNOVERRATE", &TYearResultsRec::TurnOverRate},
    {"PROFFIT", &TYearResultsRec::Proffit},
    {"PROFFITRATE", &TYearResultsRec::ProffitRate},
    {"ACTIVA", &TYearResultsRec::Activa},
    {"PASIVA", &TYearResultsRec::Passiva},
    {"FINRATE", &TYearResultsRec::FinRate},
    {"OWNERCAP", &TYearResultsRec::OwnerCapital},
    {"DEBTOR", &TYearResultsRec::Debtors},
    {"CREDITOR", &TYearResultsRec::Creditors},
    {"COSTPRICE", &TYearResultsRec::CostPrice},
    {"OPERATCOST", &TYearResultsRec::OperationCost},
    {"INTREST", &TYearResultsRec::Intrest},
    {"TAXES", &TYearResultsRec::Taxes},
    {"DIVIDENT", &TYearResultsRec::Divident},
    {"LIQUIDACTIVA", &TYearResultsRec::LiquidActiva},
    {"STOCK", &TYearResultsRec::Stock},
    {"STEADYACTIVA", &TYearResultsRec::SteadyActiva},
    {"LONGDEBT", &TYearResultsRec::LongDebts},
    {"SHORTDEBT", &TYearResultsRec::ShortDebts},
    {"GROSSPROF", &TYearResultsRec::grossProffit},
    {"GROSSPROFRATE", &TYearResultsRec::grossProffitRate},
    {"TOTALCOST", &TYearResultsRec::TotalCost},
    {"TOTALCOSTRATE", &TYearResultsRec::TotalCostRate},
    {"QUICKRATIO", &TYearResultsRec::QuickRatio},
    {"CURRENTRATIO", &TYearResultsRec::CurrentRatio},
    {"PAYDEB", &TYearResultsRec::PaymentDeb},
    {"PAYCRED", &TYearResultsRec::PaymentCred},
};

class KeyFigures {
public:
    // Overwrites every figure. A mandatory list that is empty raises its message at its step:
    // the figures and bars before it are new, those after it as they were. The ledger is that of
    // a report, read for the same period, or when there is none one of its own.
    void compute(const Period& period, const PrefixLists& lists,
                 const LedgerSums* report = nullptr);

    TYearResultsRec ResultsThisyear;
    TYearResultsRec ResultsLastyear;
    TYearResultsRec ResultsDiv; // this year minus last year
    QList<Bar> amounts;         // "2 jaren vergelijking"
    QList<Bar> ratios;          // "Ratios"
};

} // namespace kzo::accountancy
