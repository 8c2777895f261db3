select TRANSACT.*,
       coalesce((select MESSAGES.SDESCRIPTION from MESSAGES
                 where MESSAGES.WMESSAGEID = TRANSACT.WDESCRIPTIONID), '') as SDESCRIPTION,
       ACCOUNT.WACCOUNTTYPEID, ACCOUNT.BINCOMEEXPENSE,
       substring(coalesce(ACCOUNT.SMAINACCOUNTCODE, '') || '-' || coalesce(ACCOUNT.SSUBACCOUNTCODE, '')
                 || '-' || coalesce(ACCOUNT.SDESCRIPTION, '') from 1 for 72) as SACCOUNT,
       case when CONTRA.WACCOUNTID is null then '' else
           substring(coalesce(CONTRA.SMAINACCOUNTCODE, '') || '-' || coalesce(CONTRA.SSUBACCOUNTCODE, '')
                     || '-' || coalesce(CONTRA.SDESCRIPTION, '') from 1 for 72) end as SCONTRAACCOUNT,
       case when VAT.WACCOUNTID is null then '' else
           substring(coalesce(VAT.SMAINACCOUNTCODE, '') || '-' || coalesce(VAT.SSUBACCOUNTCODE, '')
                     || '-' || coalesce(VAT.SDESCRIPTION, '') from 1 for 72) end as STAXACCOUNT,
       case when ACCOUNT.BOPENITEM = 1 then TRANSACT.FOUTSTANDINGAMOUNT else 0.00 end
           as OUTSTANDINGAMOUNT,
       cast(case when TRANSACT.FAMOUNT > 0 then TRANSACT.FAMOUNT else 0 end as numeric(12,2)) as FDEBIT,
       cast(case when TRANSACT.FAMOUNT < 0 then -TRANSACT.FAMOUNT else 0 end as numeric(12,2)) as FCREDIT
from TRANSACT
join ACCOUNT on ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID
left join ACCOUNT CONTRA on CONTRA.WACCOUNTID = TRANSACT.WBALANCINGACCOUNTID
left join ACCOUNT VAT on VAT.WACCOUNTID = TRANSACT.WTAXACCOUNTID
where TRANSACT.FAMOUNT <> 0
  and TRANSACT.DDATE >= :dfromdate and TRANSACT.DDATE < :dtodate
  and exists (select 1 from BATTYPES where BATTYPES.WBATCHTYPEID = TRANSACT.WBATCHTYPEID)
order by TRANSACT.WTRANSACTIONID
