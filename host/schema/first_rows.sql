/* What every administration starts with; host/codes.h names these ids. */

insert into DOCTYPES values (10, 'Factuur', 1, 'F000000');
insert into DOCTYPES values (11, 'Creditnota', 1, 'C000000');
insert into DOCTYPES values (12, 'Inkoop', 2, 'I000000');
insert into DOCTYPES values (13, 'Retour aan leverancier', 2, 'R000000');
insert into DOCTYPES values (14, 'Offerte', 1, 'O000000');
insert into DOCTYPES values (15, 'Bestelling', 2, 'B000000');

insert into BATTYPES values (1, 'Verkoop', 0);
insert into BATTYPES values (2, 'Inkoop', 0);
insert into BATTYPES values (3, 'Bank', 1);
insert into BATTYPES values (4, 'Memoriaal', 0);

insert into ACCOUNT (WACCOUNTID, SACCOUNTCODE, SDESCRIPTION, WACCOUNTTYPEID)
    select 1, '0690', 'Resultaat', 0 from RDB$DATABASE union all
    select 2, '1300', 'Debiteuren', 0 from RDB$DATABASE union all
    select 3, '1600', 'Crediteuren', 0 from RDB$DATABASE union all
    select 4, '1500', 'Af te dragen btw hoog', 4 from RDB$DATABASE union all
    select 5, '1510', 'Af te dragen btw laag', 4 from RDB$DATABASE union all
    select 6, '1520', 'Te vorderen btw', 4 from RDB$DATABASE union all
    select 7, '1530', 'Btw 0% en verlegd', 4 from RDB$DATABASE;
update ACCOUNT set SMAINACCOUNTCODE = SACCOUNTCODE, SSUBACCOUNTCODE = '',
    SDESCRIPTION = trim(SDESCRIPTION), WLINKACCOUNT = WACCOUNTID;
select gen_id(GEN_ACCOUNT_ID, 100) from RDB$DATABASE;

insert into TAX values (4, 21, 1);
insert into TAX values (5, 9, 1);
insert into TAX values (6, 21, 2);
insert into TAX values (7, 0, 1);

insert into SYSVARS (WSYSVARSID, DYEARSTART, WINVOICESBATCHID, WPURCHASESBATCHID,
                     WPROFITLOSSACCOUNTID, WDEBTORSACCOUNTID, WCREDITORSACCOUNTID)
    values (1, current_date - extract(yearday from current_date), 1, 2, 1, 2, 3);
insert into SYSVARSEXT (WSYSVARSID) values (1);
