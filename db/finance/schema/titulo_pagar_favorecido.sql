-- A conversion replaces origin titles of a company by destination titles;
-- each item takes an amount of one origin title into one destination title.
CREATE TABLE IF NOT EXISTS korva_fin.conversao_titulo_pagar (
  sequencial_conversao numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL REFERENCES korva_fis.empresa,
  data_conversao       timestamp(0) without time zone NOT NULL,
  usuario              varchar(30)
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_origem ON korva_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_conversao ON korva_fin.item_conversao_pagar (sequencial_conversao);
CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_documento
  ON korva_fin.historico_cancelamento_liquida (tipo, id_documento);
CREATE TABLE IF NOT EXISTS korva_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric PRIMARY KEY,
  sequencial_titulo_pagar          numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  id_pagamento_eletronico          numeric REFERENCES korva_fin.pagamento_eletronico,
  id_titulo_pagar_modalidade       numeric,
  retorno                          varchar(1) CHECK (retorno IN ('E', 'O', 'R', 'F')),
  data_baixa                       timestamp(0) without time zone,
  usuario                          varchar(30),
  data_cancelamento                timestamp(0) without time zone NOT NULL
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo
  ON korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);
