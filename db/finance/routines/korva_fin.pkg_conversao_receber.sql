-- ---- Conversion of receivable titles ----

-- An origin item of the session's conversion settles its title: one
-- invoice receipt with the type and amounts of the title's work row, kept on
-- the item. Items recorded without a work row (a boleto's substitute, older
-- history) settle nothing.
CREATE FUNCTION korva_fin.conversao_item_baixa_origem() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  w public.work_recebimento%ROWTYPE;
BEGIN
  IF NEW.sequencial_titulo_origem IS NULL THEN
    IF NEW.valor IS NULL THEN
      SELECT t.valor INTO NEW.valor FROM korva_fin.titulo_receber t
       WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_destino;
    END IF;
    RETURN NEW;
  END IF;
  SELECT * INTO w FROM public.work_recebimento x
   WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_origem
   ORDER BY x.sequencial_movimento_bancario LIMIT 1;
  IF NOT FOUND THEN
    RETURN NEW;
  END IF;
  INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa,
         valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2,
         conta_desconto1, conta_desconto2, observacao)
  VALUES (w.sequencial_titulo_receber, w.conta_acrescimo1, w.codigo_tipo_baixa, w.valor_bruto, w.valor_liquido,
          w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, date_trunc('day', w.data), w.conta_acrescimo2,
          w.conta_desconto1, w.conta_desconto2, 'Conversão ' || NEW.sequencial_conversao)
  RETURNING id_recebimento_fatura INTO NEW.id_recebimento_fatura;
  NEW.tipo_baixa := w.codigo_tipo_baixa;
  NEW.valor := coalesce(NEW.valor, w.valor_bruto);
  RETURN NEW;
END $$;
CREATE TRIGGER item_conversao_receber_baixa BEFORE INSERT ON korva_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.conversao_item_baixa_origem();

-- Whether the session's user may cancel settlements.
CREATE FUNCTION korva_fin.pode_cancelar_liquidacao() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT f.cancelar_liquidacao = 1 FROM korva_rh.funcionario f
                    WHERE f.username = upper(session_user) LIMIT 1), false)
$$;

-- Removing an item (the user role may not: it cancels through the routine
-- below) undoes it, under its conversion's lock: an origin's
-- receipt goes (the title reopens by the receipt trigger); a new title goes
-- with it, refused once anything of it was received, so the customer never
-- owes both the origins and the new titles.
CREATE FUNCTION korva_fin.conversao_item_desfaz() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM korva_fin.conversao_receber c WHERE c.sequencial_conversao = OLD.sequencial_conversao FOR UPDATE;
  IF OLD.sequencial_titulo_destino IS NOT NULL AND OLD.sequencial_titulo_origem IS NULL THEN
    PERFORM 1 FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino FOR UPDATE;
    IF coalesce((SELECT t.valor_recebido FROM korva_fin.titulo_receber t
                  WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino), 0) <> 0
       OR EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_destino)
       OR EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo_cheque r
                   WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_destino)
       OR EXISTS (SELECT 1 FROM korva_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_destino)
    THEN
      RAISE EXCEPTION 'A conversão % não pode ser cancelada: o título % já foi recebido.',
        OLD.sequencial_conversao, OLD.sequencial_titulo_destino USING ERRCODE = 'P0001';
    END IF;
  END IF;
  RETURN OLD;
END $$;
CREATE FUNCTION korva_fin.conversao_item_desfaz_depois() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.id_recebimento_fatura IS NOT NULL THEN
    DELETE FROM korva_fin.recebimento_fatura r WHERE r.id_recebimento_fatura = OLD.id_recebimento_fatura;
  END IF;
  IF OLD.sequencial_titulo_destino IS NOT NULL AND OLD.sequencial_titulo_origem IS NULL
     AND NOT EXISTS (SELECT 1 FROM korva_fin.item_conversao_receber i
                      WHERE i.sequencial_titulo_destino = OLD.sequencial_titulo_destino) THEN
    DELETE FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino;
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER item_conversao_receber_desfaz BEFORE DELETE ON korva_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.conversao_item_desfaz();
CREATE TRIGGER item_conversao_receber_desfaz_depois AFTER DELETE ON korva_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.conversao_item_desfaz_depois();

-- korva_fin.pkg_conversao_receber__cancelar(conversao): the whole conversion
-- undone in the caller's transaction, under its lock.
CREATE FUNCTION korva_fin.pkg_conversao_receber__cancelar(p_sequencial_conversao numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT korva_fin.pode_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidações.' USING ERRCODE = '42501';
  END IF;
  PERFORM 1 FROM korva_fin.conversao_receber c WHERE c.sequencial_conversao = p_sequencial_conversao FOR UPDATE;
  DELETE FROM korva_fin.item_conversao_receber i WHERE i.sequencial_conversao = p_sequencial_conversao;
  DELETE FROM korva_fin.conversao_receber c WHERE c.sequencial_conversao = p_sequencial_conversao;
END $$;

-- korva_fin.pkg_cheque_pre__excluir(cheque): the cheque with its links and
-- the cheque receipts they name, under the cheque's lock; the titles reopen
-- by the receipt trigger.
CREATE FUNCTION korva_fin.pkg_cheque_pre__excluir(p_sequencial_cheque_pre numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  recebimentos numeric[];
BEGIN
  IF NOT korva_fin.pode_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidações.' USING ERRCODE = '42501';
  END IF;
  PERFORM 1 FROM korva_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre FOR UPDATE;
  SELECT array_agg(l.id_recebimento_titulo_cheque) INTO recebimentos
    FROM korva_fin.link_recebimento_cheque l WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM korva_fin.link_recebimento_cheque l
   WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre OR l.id_recebimento_titulo_cheque = ANY (recebimentos);
  DELETE FROM korva_fin.recebimento_titulo_cheque r WHERE r.id_recebimento_titulo_cheque = ANY (recebimentos);
  DELETE FROM korva_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre;
END $$;

-- ---- Cancelling settlements (the settled records' tab) ----
-- Each runs in the caller's transaction, for a user who may cancel.

-- A direct settlement: its receipt (the title reopens by the receipt trigger).
CREATE FUNCTION korva_fin.pkg_liquidacao__cancela_fatura(p_id_recebimento_fatura numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT korva_fin.pode_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidações.' USING ERRCODE = '42501';
  END IF;
  DELETE FROM korva_fin.recebimento_fatura r WHERE r.id_recebimento_fatura = p_id_recebimento_fatura;
END $$;

-- A bank movement with every receipt it carries.
CREATE FUNCTION korva_fin.pkg_liquidacao__cancela_movimento(p_sequencial_movimento_bancario numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT korva_fin.pode_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidações.' USING ERRCODE = '42501';
  END IF;
  PERFORM 1 FROM korva_fin.movimento_bancario m
   WHERE m.sequencial_movimento_bancario = p_sequencial_movimento_bancario FOR UPDATE;
  DELETE FROM korva_fin.recebimento_titulo r WHERE r.sequencial_movimento_bancario = p_sequencial_movimento_bancario;
  DELETE FROM korva_fin.movimento_bancario m WHERE m.sequencial_movimento_bancario = p_sequencial_movimento_bancario;
END $$;

-- One title of a bank movement: its receipt goes and the title reopens; the
-- movement, locked first so two users cancelling two of its titles see each
-- other's deletion, keeps the sum of what remains, or goes with the last.
-- Answers how many receipts the movement keeps.
CREATE FUNCTION korva_fin.pkg_liquidacao__cancela_titulo_movimento(p_sequencial_movimento_bancario numeric,
                                                                  p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  contador numeric;
  soma     numeric;
BEGIN
  IF NOT korva_fin.pode_cancelar_liquidacao() THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidações.' USING ERRCODE = '42501';
  END IF;
  PERFORM 1 FROM korva_fin.movimento_bancario m
   WHERE m.sequencial_movimento_bancario = p_sequencial_movimento_bancario FOR UPDATE;
  DELETE FROM korva_fin.recebimento_titulo rt
   WHERE rt.sequencial_movimento_bancario = p_sequencial_movimento_bancario
     AND rt.sequencial_titulo_receber = p_sequencial_titulo_receber;
  UPDATE korva_fin.titulo_receber t
     SET valor_recebido = 0, codigo_tipo_baixa = NULL, data_baixa = NULL, usuario_baixa = NULL
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  SELECT count(*), coalesce(sum(rt.valor_liquido), 0) INTO contador, soma
    FROM korva_fin.recebimento_titulo rt WHERE rt.sequencial_movimento_bancario = p_sequencial_movimento_bancario;
  IF contador = 0 THEN
    DELETE FROM korva_fin.movimento_bancario m WHERE m.sequencial_movimento_bancario = p_sequencial_movimento_bancario;
  ELSE
    UPDATE korva_fin.movimento_bancario m SET valor = soma
     WHERE m.sequencial_movimento_bancario = p_sequencial_movimento_bancario;
  END IF;
  RETURN contador;
END $$;
