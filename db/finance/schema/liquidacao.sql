-- The users a type is granted to, and the accounts it may credit.
CREATE TABLE korva_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric NOT NULL REFERENCES korva_fin.tipo_baixa,
  usuario           varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  PRIMARY KEY (codigo_tipo_baixa, usuario)
);
CREATE TABLE korva_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         numeric NOT NULL REFERENCES korva_fin.tipo_baixa,
  sequencial_conta_corrente numeric NOT NULL REFERENCES korva_fin.conta_corrente,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
-- Collection species a type may not settle.
CREATE TABLE korva_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   numeric NOT NULL REFERENCES korva_fin.tipo_baixa,
  id_especie_cobranca numeric NOT NULL REFERENCES korva_fin.especie_cobranca,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);

-- The bank movement of a receipt; ORIGEM 'R' receivables.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_movimento_bancario;
-- The document check of the bank dialog.
CREATE INDEX movimento_bancario_documento
  ON korva_fin.movimento_bancario (sequencial_conta_corrente, documento, codigo_especie_movimento);

-- Keys to korva_fis.conta_contabil, made after korva_fin.recebimento_titulo.
ALTER TABLE korva_fin.recebimento_titulo
  ADD FOREIGN KEY (conta_acrescimo1) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (conta_acrescimo2) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (conta_desconto1) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (conta_desconto2) REFERENCES korva_fis.conta_contabil,
  ALTER COLUMN id_recebimento_titulo SET DEFAULT nextval('korva_fin.sq_recebimento_titulo'),
  ALTER COLUMN usuario SET DEFAULT upper(session_user);
CREATE INDEX IF NOT EXISTS recebimento_titulo_movimento ON korva_fin.recebimento_titulo (sequencial_movimento_bancario);

-- Keys to korva_fis.conta_contabil, made after korva_fin.parametros.
ALTER TABLE korva_fin.parametros
  ADD FOREIGN KEY (rec_acrescimo1) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (rec_acrescimo2) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (rec_desconto1) REFERENCES korva_fis.conta_contabil,
  ADD FOREIGN KEY (rec_desconto2) REFERENCES korva_fis.conta_contabil;

-- The criteria of the open titles: by customer, representative, number,
-- bank number and due date of the local company's open titles.
CREATE INDEX titulo_receber_local_cliente_aberto
  ON korva_fin.titulo_receber (codigo_empresa_local, codigo_cliente, data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX titulo_receber_local_representante_aberto
  ON korva_fin.titulo_receber (codigo_empresa_local, codigo_representante) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_receber_numero ON korva_fin.titulo_receber (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_receber_numero_banco ON korva_fin.titulo_receber (numero_titulo_banco);

-- The work rows of a settlement run, one per title, private to the session
-- (a second screen of the same user keeps its own rows). VALOR_ABERTO is the
-- title's open value as the list showed it: the settlement is refused when
-- the title's open value is another under its lock.
CREATE TABLE public.work_recebimento (
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre         numeric,
  sequencial_titulo_receber     numeric,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             numeric(3),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          timestamp(0) without time zone,
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512),
  valor_aberto                  numeric(15,2)
);
SELECT korva.torna_tabela_sessao('public.work_recebimento');

