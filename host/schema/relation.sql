/* Run once for DEBTOR and once for CREDITOR. */

create table <@TABLE@> (
    WACCOUNTID integer primary key references ACCOUNT on update cascade on delete cascade,
    SCONTACTNAME varchar(100),
    SPOSTAL1 varchar(100), /* street and number */
    SPOSTAL2 varchar(100), /* city */
    SPOSTAL3 varchar(100),
    SPOSTALCODE varchar(20),
    WPOSTCOUNTRIES_ID integer default 0,
    SDELIVERY1 varchar(100),
    SDELIVERY2 varchar(100),
    SDELIVERY3 varchar(100),
    SDELIVERYCODE varchar(20),
    WDELCOUNTRIES_ID integer default 0,
    STELEPHONE1 varchar(30),
    STELEPHONE2 varchar(30),
    SFAX varchar(30),
    SEMAIL varchar(255),
    SWEBSITE varchar(255),
    SREFERENCE varchar(30), /* the VAT number */
    SCOMPANYREGNO varchar(30),
    SMESSAGE varchar(1000),
    FCREDITLIMIT numeric(15,2) default 0,
    FCHARGEAMOUNT numeric(15,2) default 0,
    FDISCOUNT numeric(6,3) default 0,
    FINTEREST numeric(6,3) default 0,
    WDEFAULTPRICETYPEID integer default 1,
    WDEFAULTACCOUNT integer default 0,
    WDEFAULTTAX integer default 0,
    WDUEDAYS integer default 30,
    DLASTACTIVITY timestamp,
    SQUILMAR1 varchar(50),
    SQUILMAR2 varchar(50),
    SQUILMAR3 varchar(50),
    SBANKNAME varchar(50),
    SBRANCHCODE varchar(20),
    SBANKACCOUNTNUMBER varchar(40),
    SBANKACCOUNTNAME varchar(60),
    SCREDITCARDNUMBER varchar(20),
    SCREDITCARDTYPE varchar(20),
    SCREDITCARDHOLDER varchar(60)
);
create index IDX_<@TABLE@>_EMAIL on <@TABLE@> (SEMAIL);
