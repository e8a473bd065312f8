-- What the receivable title screen locks whatever ALTERAR_TITULO says holds for a module role's own statements too:
-- an invoicing ('F') or monthly-fee ('M') title's header, and a manual title's once it left editing (its approval
-- situation anything but 'P', an empty one included): number, customer, agent, commitment, cost object, index, the
-- three dates, the value (open on a title of an outbound invoice: billing's invoice screen edits it) and, when the
-- company has no collection species, the daily interest and the collection species (an integrated invoicing
-- title's customer, agent, interest and species stay open then, and with METODO_C an integrated title's number);
-- a forecast's customer; a load list's title's customer, its two companies and its origin. What makes a title one
-- of these (origin, manual mark, load list, integration) is not changed either, else a statement would free it.
-- On a title of any origin: under data replication a title's company once it has one; the index once the title
-- has a settlement (a receipt of any kind, one waiting for approval, or its own settlement date); the customer of
-- a title refunding a supplier's advance; on a manual ('D') title of a boleto ('CO') collection species without a
-- correspondent bank, the bank, which only follows a species typed anew or the swap to the correspondent of an
-- account typed; the local company and the discount with its day once an instruction of the title changes them.
-- A change is one the screen would show (days without their time, an empty value as 0, the due date moved to the
-- next business day); the connection that stored the title, the owner and its routines write as they are.

CREATE FUNCTION korva_fin.titulo_receber_travas_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_origem     text := coalesce(OLD.origem, '');
  v_fechado    boolean;
  v_romaneio   boolean := coalesce(OLD.sequencial_romaneio, 0) <> 0;
  v_integrado  boolean;
  v_numero     boolean;
  v_vencimento timestamp;
  v_banco      numeric;
  v_trava      boolean;
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     OR coalesce(OLD.conexao_inclusao = korva_fin.titulo_receber__conexao(), false) THEN
    RETURN NEW;
  END IF;
  IF (NEW.codigo_empresa IS DISTINCT FROM OLD.codigo_empresa AND OLD.codigo_empresa IS NOT NULL
      AND (SELECT c.utiliza_replicacao_dados FROM korva.config_korva c LIMIT 1) = 1)
     OR (NEW.codigo_indice IS DISTINCT FROM OLD.codigo_indice
         AND (OLD.data_baixa IS NOT NULL
              OR EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo r
                          WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
              OR EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo_cheque r
                           JOIN korva_fin.link_recebimento_cheque l
                             ON l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque
                          WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
              OR EXISTS (SELECT 1 FROM korva_fin.recebimento_fatura r
                          WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
              OR EXISTS (SELECT 1 FROM korva_ger.recebimento_fatura_wf r
                          WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber AND r.situacao = 'P')))
     OR (NEW.codigo_cliente IS DISTINCT FROM OLD.codigo_cliente
         AND EXISTS (SELECT 1 FROM korva_fin.adiantamento_resarcimento a
                      WHERE a.sequencial_titulo_receber = OLD.sequencial_titulo_receber))
     OR (NEW.codigo_empresa_local IS DISTINCT FROM OLD.codigo_empresa_local
         AND EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo it
                       JOIN korva_fin.instrucao_cobranca ic
                         ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                      WHERE it.sequencial_titulo_receber = OLD.sequencial_titulo_receber
                        AND ic.campo_modificacao = 'L'))
     OR (ROW(coalesce(NEW.desconto, 0), date_trunc('day', NEW.data_desconto))
         IS DISTINCT FROM ROW(coalesce(OLD.desconto, 0), date_trunc('day', OLD.data_desconto))
         AND EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo it
                       JOIN korva_fin.instrucao_cobranca ic
                         ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                      WHERE it.sequencial_titulo_receber = OLD.sequencial_titulo_receber
                        AND ic.campo_modificacao = 'T')) THEN
    RAISE EXCEPTION 'Título a receber % não pode ser alterado.', OLD.numero_titulo USING ERRCODE = '42501';
  END IF;
  -- The bank a boleto species holds: the stored one, or a new species' own; an account typed at it may still move
  -- the title to the account's correspondent, the typed bank becoming the correspondent bank.
  IF NEW.codigo_banco IS DISTINCT FROM OLD.codigo_banco THEN
    IF NEW.id_especie_cobranca IS DISTINCT FROM OLD.id_especie_cobranca THEN
      SELECT ec.codigo_banco INTO v_banco FROM korva_fin.especie_cobranca ec
       WHERE ec.id_especie_cobranca = NEW.id_especie_cobranca AND ec.tipo = 'CO';
      v_trava := FOUND AND NEW.origem = 'D';
    ELSE
      v_banco := OLD.codigo_banco;
      v_trava := OLD.origem = 'D' AND OLD.banco_correspondente IS NULL
                 AND EXISTS (SELECT 1 FROM korva_fin.especie_cobranca ec
                              WHERE ec.id_especie_cobranca = OLD.id_especie_cobranca AND ec.tipo = 'CO');
    END IF;
    IF v_trava AND NEW.codigo_banco IS DISTINCT FROM v_banco
       AND NOT coalesce(NEW.banco_correspondente = v_banco
                        AND EXISTS (SELECT 1 FROM korva_fin.conta_corrente c
                                      JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                                      JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
                                      JOIN korva_fin.conta_corrente cc
                                        ON cc.sequencial_conta_corrente = c.seq_conta_correspondente
                                      JOIN korva_fin.agencia aa ON aa.sequencial_agencia = cc.sequencial_agencia
                                     WHERE c.sequencial_conta_corrente = NEW.seq_conta_correspondente
                                       AND a.codigo_banco = v_banco AND b.banco_correspondente = 1
                                       AND cc.sequencial_conta_corrente = NEW.sequencial_conta_corrente
                                       AND aa.codigo_banco = NEW.codigo_banco), false) THEN
      RAISE EXCEPTION 'Título a receber % não pode ser alterado.', OLD.numero_titulo USING ERRCODE = '42501';
    END IF;
  END IF;
  v_fechado := v_origem IN ('F', 'M')
               OR (v_origem = 'D' AND coalesce(OLD.manual, 0) = 1 AND coalesce(OLD.situacao_aprovacao, '') <> 'P');
  IF NOT (v_fechado OR v_romaneio OR v_origem = 'P') THEN
    RETURN NEW;
  END IF;
  IF ROW(NEW.origem, NEW.manual, NEW.sequencial_romaneio, NEW.numero_recno_dataflex, NEW.data_integracao)
     IS DISTINCT FROM ROW(OLD.origem, OLD.manual, OLD.sequencial_romaneio, OLD.numero_recno_dataflex, OLD.data_integracao)
     OR ((v_origem = 'P' OR v_romaneio) AND NEW.codigo_cliente IS DISTINCT FROM OLD.codigo_cliente)
     OR (v_romaneio AND ROW(NEW.codigo_empresa, NEW.codigo_empresa_local)
                        IS DISTINCT FROM ROW(OLD.codigo_empresa, OLD.codigo_empresa_local)) THEN
    RAISE EXCEPTION 'Título a receber % não pode ser alterado.', OLD.numero_titulo USING ERRCODE = '42501';
  END IF;
  IF NOT v_fechado THEN
    RETURN NEW;
  END IF;
  -- The company without a collection species locks the interest and species; an integrated invoicing title's
  -- customer, agent, interest and species are then open.
  IF coalesce((SELECT p.codigo_especie_cobranca FROM korva_fin.parametros p
                WHERE p.codigo_empresa = OLD.codigo_empresa LIMIT 1), 0) = 0 THEN
    v_integrado := v_origem = 'F' AND OLD.data_integracao IS NOT NULL AND OLD.numero_recno_dataflex IS NOT NULL;
    IF NOT v_integrado AND ROW(coalesce(NEW.mora_diaria, 0), NEW.id_especie_cobranca)
                           IS DISTINCT FROM ROW(coalesce(OLD.mora_diaria, 0), OLD.id_especie_cobranca) THEN
      RAISE EXCEPTION 'Título a receber % não pode ser alterado.', OLD.numero_titulo USING ERRCODE = '42501';
    END IF;
  ELSE
    v_integrado := false;
  END IF;
  v_numero := (SELECT upper(c.calculo_faturamento) FROM korva.config_korva c LIMIT 1) = 'METODO_C'
              AND (OLD.numero_recno_dataflex IS NOT NULL OR (OLD.data_integracao IS NOT NULL AND v_origem = 'F'));
  v_vencimento := date_trunc('day', NEW.data_vencimento);
  IF v_vencimento IS DISTINCT FROM date_trunc('day', OLD.data_vencimento)
     AND v_vencimento = korva_fin.pkg_financeiro__vencimento_prorrogado(NEW.codigo_empresa_local, OLD.data_vencimento) THEN
    v_vencimento := date_trunc('day', OLD.data_vencimento);
  END IF;
  IF (NOT coalesce(v_numero, false) AND NEW.numero_titulo IS DISTINCT FROM OLD.numero_titulo)
     OR (NOT v_integrado AND ROW(NEW.codigo_cliente, NEW.codigo_representante)
                             IS DISTINCT FROM ROW(OLD.codigo_cliente, OLD.codigo_representante))
     OR ROW(NEW.codigo_empenho, NEW.codigo_objeto_custo, NEW.codigo_indice, date_trunc('day', NEW.data_emissao),
            date_trunc('day', NEW.data_vencimento_original), v_vencimento)
        IS DISTINCT FROM
        ROW(OLD.codigo_empenho, OLD.codigo_objeto_custo, OLD.codigo_indice, date_trunc('day', OLD.data_emissao),
            date_trunc('day', OLD.data_vencimento_original), date_trunc('day', OLD.data_vencimento))
     OR (coalesce(NEW.valor, 0) IS DISTINCT FROM coalesce(OLD.valor, 0)
         AND NOT EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber r
                          WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber
                            AND r.sequencial_nota_saida IS NOT NULL)) THEN
    RAISE EXCEPTION 'Título a receber % não pode ser alterado.', OLD.numero_titulo USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER titulo_receber_travas_confere BEFORE UPDATE ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_receber_travas_confere();
