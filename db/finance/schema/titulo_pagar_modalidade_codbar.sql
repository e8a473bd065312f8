-- The bank register: a bank's electronic-payment settings, its cheque form,
-- its bar-code layouts, its financial products and its statement histories.
ALTER TABLE korva_fin.banco
  ALTER COLUMN remessa_pagamento_eletronico TYPE varchar(100) USING remessa_pagamento_eletronico::varchar;

-- Bar-code types of a bank (CODIGO_BARRA_PADRAO 1: the bank's default) and
-- the pieces each type's code or line gives to a modality column.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS korva_fin.tipo_codbar (
  id_tipo_codbar      numeric PRIMARY KEY,
  codigo_banco        numeric NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE,
  descricao           varchar(100),
  codigo_barra_padrao numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON korva_fin.tipo_codbar (codigo_banco);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_config_boleto;
-- TIPO 0: positions in the 44-digit bar code, 1: in the 47-digit line.
CREATE TABLE IF NOT EXISTS korva_fin.config_boleto (
  sequencial_config_boleto numeric PRIMARY KEY,
  codigo_banco             numeric,
  id_tipo_codbar           numeric NOT NULL REFERENCES korva_fin.tipo_codbar,
  ordem                    numeric,
  descricao                varchar(100),
  nome_campo               varchar(60),
  posicao                  numeric,
  tamanho                  numeric,
  tipo                     numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS config_boleto_tipo ON korva_fin.config_boleto (id_tipo_codbar, tipo, ordem);
CREATE OR REPLACE VIEW korva_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.codigo_banco, c.id_tipo_codbar, c.ordem, c.descricao, c.nome_campo, c.posicao,
       c.tamanho, c.tipo, CASE c.tipo WHEN 1 THEN 'Linha Digitável' ELSE 'Código Barra' END descricao_tipo
  FROM korva_fin.config_boleto c;

-- The financial products a bank offers.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_banco_produto_financeiro;
CREATE TABLE IF NOT EXISTS korva_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric PRIMARY KEY,
  id_produto_financeiro       numeric NOT NULL REFERENCES korva_fin.produto_financeiro,
  codigo_banco                numeric NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE,
  UNIQUE (codigo_banco, id_produto_financeiro)
);

-- Statement texts of a bank and the credit and debit histories they stand for;
-- FORMA_BUSCA_HIST_BANCARIO 0 the exact text, 1 a text starting with it.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_histor_conciliacao_extrato;
CREATE TABLE IF NOT EXISTS korva_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric PRIMARY KEY,
  codigo_banco                  numeric NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE,
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric REFERENCES korva_fin.historico_bancario,
  codigo_historico_bancario_deb numeric REFERENCES korva_fin.historico_bancario,
  atualiza_extrato              numeric(1) DEFAULT 1,
  forma_busca_hist_bancario     numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS historico_conciliacao_extrato_banco ON korva_fin.historico_conciliacao_extrato (codigo_banco);
