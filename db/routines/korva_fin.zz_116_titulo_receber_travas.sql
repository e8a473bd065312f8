-- What the receivable title screen locks whatever ALTERAR_TITULO says holds for a module role's own statements too:
-- an invoicing ('F') or monthly-fee ('M') title's header, and a manual title's once it left editing (its approval
-- situation anything but 'P', an empty one included): number, customer, agent, commitment, cost object, index, the
-- three dates, the value (open on a title of an outbound invoice: billing's invoice screen edits it) and, when the
-- company has no collection species, the daily interest and the collection species (an integrated invoicing
-- title's customer, agent, interest and species stay open then, and with METODO_C an integrated title's number);
-- a forecast's customer; a load list's title's customer, its two companies and its origin. What makes a title one
-- of these (origin, manual mark, load list, integration) is not changed either, else a statement would free it.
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
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     OR coalesce(OLD.conexao_inclusao = korva_fin.titulo_receber__conexao(), false) THEN
    RETURN NEW;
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
